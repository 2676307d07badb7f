#!/usr/bin/env python3
# Feeds a v4l2loopback node with frames, one write() each, as a webcam
# delivers them: feed-mjpeg.py NODE WIDTH HEIGHT FOURCC SAID_FPS REAL_FPS FILES...
# The node's format says SAID_FPS; the frames come at REAL_FPS, so a camera
# that falls behind its mode (dim light, a busy machine) can be played.
import fcntl, os, struct, sys, time

node, w, h, fourcc = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4].encode()
said, real = int(sys.argv[5]), float(sys.argv[6])
frames = [open(f, "rb").read() for f in sys.argv[7:]]
fd = os.open(node, os.O_RDWR)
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
i, t = 0, time.monotonic()
while True:
    os.write(fd, frames[i % len(frames)])
    i += 1
    t += 1 / real
    time.sleep(max(0, t - time.monotonic()))
