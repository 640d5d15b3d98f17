"""A small level server for the tests: serves ROOT under /panda/ on a free local port (written to
PORTFILE). A file NAME may come with a companion that changes how it is served: NAME.status (answer
with that status), NAME.stall (headers, then silence), NAME.trunc (a longer length than sent),
NAME.endless (a body that never ends)."""
import http.server
import os
import sys
import time

ROOT, PORTFILE = sys.argv[1], sys.argv[2]


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        if not path.startswith("/panda/"):
            return self.send_error(404)
        file = os.path.join(ROOT, path[len("/panda/"):])
        if os.path.exists(file + ".status"):
            return self.send_error(int(open(file + ".status").read()))
        if not os.path.isfile(file):
            return self.send_error(404)
        body = open(file, "rb").read()
        self.send_response(200)
        if os.path.exists(file + ".endless"):
            self.end_headers()
            try:
                while True:
                    self.wfile.write(b"7 " * 64)
                    self.wfile.flush()
                    time.sleep(0.01)
            except OSError:
                return
        length = len(body) + (100 if os.path.exists(file + ".trunc") else 0)
        self.send_header("Content-Length", str(length))
        self.end_headers()
        if os.path.exists(file + ".stall"):
            time.sleep(30)
            return
        self.wfile.write(body)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
with open(PORTFILE + ".tmp", "w") as f:
    f.write(str(server.server_address[1]))
os.rename(PORTFILE + ".tmp", PORTFILE)
server.serve_forever()
