#pragma once
// Hand-offs to the desktop's own handlers (the phone's view and mail intents): a web page or a
// mailto: link opened with xdg-open, run with an argument vector and never through a shell. Runs
// without a window record them instead (the headless report lists them); a window turns that off.
#include <string>
#include <vector>

class Handoff {
 public:
  struct Record {
    std::string kind;    // "view", "mail", "share"
    std::string target;  // the address or file handed over
    std::string type;    // the file's declared type ("image/png"), for a shared file
  };
  // Hand-offs are recorded, not opened (true until a window session says otherwise).
  static inline bool recordOnly = true;
  // What was handed off (recorded or opened) in this run, oldest first.
  static inline std::vector<Record> recorded;

  // Opens an http(s) address; false (and a warning) for any other address or a failed start.
  static bool view(const std::string& url);
  // Opens a mail to the address with the subject and body; false for an address of a wrong form.
  static bool mail(const std::string& address, const std::string& subject, const std::string& body);
  // Offers a file to share (the desktop opens it with its handler for the type).
  static bool share(const std::string& file, const std::string& mimeType);

  // Percent-encodes text for a URL's query or a mailto: field.
  static std::string percentEncode(const std::string& text);
  // True for an http:// or https:// address without spaces or control characters.
  static bool isWebAddress(const std::string& url);
  // True for a mail address of a plain form (local@domain, no spaces, no '?' or '&').
  static bool isMailAddress(const std::string& address);

 private:
  static bool open(const std::string& kind, const std::string& target, const std::string& type = "");
};
