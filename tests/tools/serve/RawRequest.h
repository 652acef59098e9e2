#pragma once
// One HTTP/1.0 request sent through a real socket to 127.0.0.1, with the
// request target exactly as given (no encoding), and the whole answer read.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace Testing {

struct RawAnswer {
    int status = 0;
    std::string body;
};

inline RawAnswer RawGet(int port, const std::string& target) {
    RawAnswer answer;
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket < 0 || ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ADD_FAILURE() << "cannot connect to port " << port << ": " << std::strerror(errno);
        if (socket >= 0) ::close(socket);
        return answer;
    }
    const std::string request = "GET " + target + " HTTP/1.0\r\n\r\n";
    if (::send(socket, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
        ADD_FAILURE() << "cannot send the request: " << std::strerror(errno);
    }
    std::string text;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = ::recv(socket, buffer, sizeof(buffer), 0)) > 0) text.append(buffer, static_cast<std::size_t>(count));
    ::close(socket);
    // "HTTP/1.x NNN reason", headers, an empty line, the body.
    if (text.size() > 12 && text.rfind("HTTP/1.", 0) == 0) answer.status = std::stoi(text.substr(9, 3));
    const std::string::size_type bodyStart = text.find("\r\n\r\n");
    if (bodyStart != std::string::npos) answer.body = text.substr(bodyStart + 4);
    return answer;
}

}  // namespace Testing
