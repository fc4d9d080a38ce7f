/// A web server on a port of the loopback interface.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tools {

class Certificate;

struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> params;   // of the query and of a form, unescaped; a file's are its bytes
    std::map<std::string, std::string> headers;  // by their names in lower case
    std::string body;
    std::map<std::string, std::string> files;  // the bytes of each part of a multipart form, by its field
};

struct Response {
    static constexpr int OK = 200;
    static constexpr int NOT_FOUND = 404;

    std::string body;
    int status = OK;
    std::string contentType = "application/json";
    std::map<std::string, std::string> headers;
};

/// Called on the server's threads, several at a time.
using Handler = std::function<Response(const Request&)>;

class Server {
public:
    /// Takes the port it would like, else a free one; it speaks TLS if it is given a certificate. Throws if there is
    /// no port to be had.
    explicit Server(const Certificate* certificate, int wantedPort = 0);

    int Port() const { return m_port; }

    /// Waits for the answers that are under way.
    ~Server();

    /// Without a slash at the end.
    const std::string& Url() const { return m_url; }

    /// Answers every GET and POST from now on.
    void Start(Handler handler);

private:
    struct State;

    std::unique_ptr<State> m_state;
    std::string m_url;
    int m_port = 0;
};

}  // namespace tools
