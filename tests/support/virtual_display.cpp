/*
 * Forks an Xvfb that picks a free display number itself and reports it through a pipe, on which
 * the caller blocks until the line ends or the pipe closes.
 */
#include "support/virtual_display.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace engine {

VirtualDisplay StartVirtualDisplay(const std::string& screen) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return {};
    }
    const std::string descriptor = std::to_string(pipeEnds[1]);
    const std::string depth = screen + "x24";
    const pid_t server = fork();
    if (server == 0) {
        // Set before the exec, which keeps it, so the server ends with its parent.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", depth.c_str(), "-noreset",
               nullptr);
        _exit(127);
    }
    // Without this the parent would hold the pipe open itself, and wait forever for a server that
    // failed to start.
    close(pipeEnds[1]);
    // The server writes its number once it takes connections.
    std::string number;
    for (char digit = 0; read(pipeEnds[0], &digit, 1) == 1 && digit != '\n';) {
        number += digit;
    }
    close(pipeEnds[0]);
    return {number.empty() ? "" : ":" + number, server};
}

}  // namespace engine
