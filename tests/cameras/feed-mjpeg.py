#!/usr/bin/env python3
# Feeds a v4l2loopback node with frames, one write() each, as a webcam
# delivers them:
#   feed-mjpeg.py [--bad FRACTION] [--stall AFTER FOR] NODE WIDTH HEIGHT FOURCC
#                 SAID_FPS REAL_FPS FILES...
# The node's format says SAID_FPS; the frames come at REAL_FPS, so a camera
# that falls behind its mode (dim light, a busy machine) can be played.
# --bad: that share of the frames is spoilt, in turn random bytes, cut short
# or empty (chosen by a fixed seed, so every run sends the same).
# --stall: once sent SIGUSR1, the camera goes on for AFTER seconds, then sends
# nothing for FOR seconds, then goes on as before.
import argparse, fcntl, os, random, signal, struct, time

args = argparse.ArgumentParser()
args.add_argument("--bad", type=float, default=0)
args.add_argument("--stall", type=float, nargs=2, default=None)
args.add_argument("node")
args.add_argument("width", type=int)
args.add_argument("height", type=int)
args.add_argument("fourcc")
args.add_argument("said", type=int)
args.add_argument("real", type=float)
args.add_argument("files", nargs="+")
a = args.parse_args()
w, h, fourcc, said, real = a.width, a.height, a.fourcc.encode(), a.said, a.real
frames = [open(f, "rb").read() for f in a.files]
fd = os.open(a.node, os.O_RDWR)
VIDIOC_S_FMT = (3 << 30) | (208 << 16) | (ord("V") << 8) | 5
VIDIOC_S_PARM = (3 << 30) | (204 << 16) | (ord("V") << 8) | 22
OUTPUT = 2
pix = struct.pack("<12I", w, h, struct.unpack("<I", fourcc)[0], 1, 0,
                  max(map(len, frames)) * 2, 8, 0, 0, 0, 0, 0)
try:
    fcntl.ioctl(fd, VIDIOC_S_FMT, bytearray(struct.pack("<I", OUTPUT) + bytes(4) + pix +
                                            bytes(200 - len(pix))))
except OSError:
    pass  # fed before: the node keeps its format, and takes the frames as they come
parm = struct.pack("<I", OUTPUT) + struct.pack("<6I", 0x1000, 0, 1, said, 0, 0) + bytes(180)
try:
    fcntl.ioctl(fd, VIDIOC_S_PARM, bytearray(parm))
except OSError:
    pass

stall = None  # (from, to) on the monotonic clock, once asked


def on_signal(*_):
    global stall
    start = time.monotonic() + a.stall[0]
    stall = (start, start + a.stall[1])


if a.stall:
    signal.signal(signal.SIGUSR1, on_signal)
dice = random.Random(23)
spoilers = [lambda f: dice.randbytes(len(f)), lambda f: f[: len(f) // 2], lambda f: b""]
i, spoilt, t = 0, 0, time.monotonic()
while True:
    if stall and stall[0] <= t < stall[1]:
        t = stall[1]  # the camera sends nothing until then
    else:
        frame = frames[i % len(frames)]
        if dice.random() < a.bad:
            frame = spoilers[spoilt % len(spoilers)](frame)
            spoilt += 1
        os.write(fd, frame)
        i += 1
        t += 1 / real
    time.sleep(max(0, t - time.monotonic()))
