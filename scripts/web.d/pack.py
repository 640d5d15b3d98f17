#!/usr/bin/env python3
"""Gathers what the browser build downloads: the built assets the game reads (levels, scenes,
templates, settings, sprites, sounds) and its fonts. Music loops are made lighter for the page
(mono, a third of the sample rate); effects are kept as built. Writes STAMP only when the pack changed,
so the page is relinked only then.

Usage: pack.py BUILT_ASSETS PACK_DIR STAMP FONT..."""
import array
import hashlib
import os
import shutil
import sys
import wave

# What of the built asset folder the game does not read (the build's own files).
NOT_ASSETS = {"CMakeFiles", "CTestTestfile.cmake", "cmake_install.cmake", "Makefile"}
# Sounds longer than this many frames are music loops and are made lighter.
MUSIC_FRAMES = 5 * 44100
# Input frames averaged into one output sample of a music loop.
MUSIC_STEP = 3


def lighter_wav(src, dst):
    """Writes src as 16-bit mono at 1/MUSIC_STEP of its rate (each output sample averages MUSIC_STEP frames)."""
    with wave.open(src, "rb") as w:
        channels, width, rate, frames = w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes()
        if width != 2 or frames < MUSIC_FRAMES:
            return False
        data = array.array("h", w.readframes(frames))
    if sys.byteorder == "big":
        data.byteswap()
    mono = [sum(data[i:i + channels]) // channels for i in range(0, len(data) - channels + 1, channels)]
    step = MUSIC_STEP
    half = array.array("h", (sum(mono[i:i + step]) // step for i in range(0, len(mono) - step + 1, step)))
    if sys.byteorder == "big":
        half.byteswap()
    with wave.open(dst, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate // MUSIC_STEP)
        out.writeframes(half.tobytes())
    return True


def copy_if_changed(src, dst):
    if os.path.exists(dst) and os.path.getmtime(dst) >= os.path.getmtime(src):
        return
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    if not (src.endswith(".wav") and lighter_wav(src, dst)):
        shutil.copyfile(src, dst)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    built, pack, stamp, fonts = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    wanted = {}
    if not os.path.isdir(os.path.join(built, "sprites")):
        sys.exit(f"scripts/web: {built} has no sprites: build the desktop assets first")
    for part in sorted(set(os.listdir(built)) - NOT_ASSETS):
        src = os.path.join(built, part)
        if os.path.isfile(src):
            wanted[os.path.join("assets", part)] = src
            continue
        for folder, _, files in os.walk(src):
            for name in files:
                if name == "sprites.pack":
                    continue  # the desktop's decoded sprites: the page reads the smaller PNGs
                full = os.path.join(folder, name)
                wanted[os.path.join("assets", os.path.relpath(full, built))] = full
    for font in fonts:
        if not os.path.isfile(font):
            sys.exit(f"scripts/web: font {font} is missing: run scripts/setup")
        wanted[os.path.join("fonts", os.path.basename(font))] = font
    for rel, src in wanted.items():
        copy_if_changed(src, os.path.join(pack, rel))
    # Files no longer wanted leave the pack.
    for folder, _, files in os.walk(pack):
        for name in files:
            rel = os.path.relpath(os.path.join(folder, name), pack)
            if rel not in wanted:
                os.remove(os.path.join(pack, rel))
    digest = hashlib.sha256()
    for rel in sorted(wanted):
        st = os.stat(os.path.join(pack, rel))
        digest.update(f"{rel} {st.st_size} {st.st_mtime_ns}\n".encode())
    text = digest.hexdigest() + "\n"
    if not os.path.exists(stamp) or open(stamp).read() != text:
        with open(stamp, "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
