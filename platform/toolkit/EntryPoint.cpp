// The program's entry point: the toolkit finds the application object and
// runs it.
#include "Application.h"

int main(int argc, char** argv) {
    return platform::RunApplication(argc, argv);
}
