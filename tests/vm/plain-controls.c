/* Preloaded into the VM's PipeWire daemon: the V4L2 controls that hold more
 * than one value (vivid's test arrays) are reported as disabled. PipeWire
 * 1.4 reads every integer control it lists with VIDIOC_G_CTRL, which fails
 * for an array; its node then cannot give its properties, and WirePlumber
 * 0.5 never offers the camera. A webcam has no such controls. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <linux/videodev2.h>
#include <stdarg.h>
#include <sys/ioctl.h>

int ioctl(int fd, unsigned long request, ...) {
    static int (*real)(int, unsigned long, ...);
    va_list args;
    va_start(args, request);
    void* arg = va_arg(args, void*);
    va_end(args);
    if (!real) {
        real = (int (*)(int, unsigned long, ...))dlsym(RTLD_NEXT, "ioctl");
    }
    int result = real(fd, request, arg);
    /* The kernel reads the request's lower 32 bits; callers that pass an int
     * hand it over sign-extended. */
    if (result == 0 && (unsigned int)request == VIDIOC_QUERY_EXT_CTRL) {
        struct v4l2_query_ext_ctrl* control = arg;
        if (control->nr_of_dims > 0) {
            control->flags |= V4L2_CTRL_FLAG_DISABLED;
        }
    }
    return result;
}
