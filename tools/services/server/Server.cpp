/*
 * Wraps an httplib server so that callers deal in plain requests and responses. The constructor
 * binds the port, so the port and the URL are known before anything is answered, and Start then
 * listens on a thread of its own. Each request is turned into a Request, given to the handler, and
 * its Response copied back. The destructor stops the listening and joins the thread.
 */
#include "tools/services/server/Server.h"

#include <thread>

#include <fmt/core.h>
#include <httplib.h>
#include <sys/socket.h>

#include "platform/base/Strings.h"
#include "tools/services/server/Certificate.h"

namespace tools {

namespace {

// 64 MiB, as 64 << 20 is 67,108,864.
constexpr std::size_t MAX_REQUEST_BYTES = 64 << 20;

Request ToRequest(const httplib::Request& received) {
    Request request{.method = received.method, .path = received.path, .body = received.body};
    // A map keeps the first value of a name that comes twice, here and in the steps below.
    request.params.insert(received.params.begin(), received.params.end());
    for (const auto& [name, part] : received.files) request.files.emplace(name, part.content);
    // Form parts come after the query, so a query value wins over a part of the same name.
    request.params.insert(request.files.begin(), request.files.end());
    for (const auto& [name, value] : received.headers) request.headers.emplace(engine::ToLower(name), value);
    return request;
}

}  // namespace

struct Server::State {
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
};

Server::Server(const Certificate* certificate, int wantedPort) : m_state(std::make_unique<State>()) {
    auto& server = m_state->server;
    server = certificate ? std::make_unique<httplib::SSLServer>(certificate->X509(), certificate->Key())
                         : std::make_unique<httplib::Server>();
    // A connection that is kept open would hold up the end for seconds.
    server->set_keep_alive_max_count(1);
    server->set_tcp_nodelay(true);
    server->set_payload_max_length(MAX_REQUEST_BYTES);
    // Without the default's sharing of ports, a port that another server holds is refused instead of shared.
    server->set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    // Binding makes the socket, so the socket options must be set before it. With a wanted port of
    // 0, or one that is taken, the system picks a free port instead, and a negative result means
    // that this failed too.
    const bool gotWanted = wantedPort > 0 && server->bind_to_port(Certificate::ADDRESS, wantedPort);
    m_port = gotWanted ? wantedPort : server->bind_to_any_port(Certificate::ADDRESS);
    if (m_port < 0) throw std::runtime_error("Cannot listen on the loopback interface");
    m_url = fmt::format("{}://{}:{}", certificate ? "https" : "http", Certificate::ADDRESS, m_port);
}

Server::~Server() {
    m_state->server->stop();
    // A server that was never started has no thread to join, while destroying a running thread
    // would end the program.
    if (m_state->listener.joinable()) m_state->listener.join();
}

void Server::Start(Handler handler) {
    // Get and Post each store a copy of this lambda with the handler inside, so state that the
    // handler holds by value is not shared between them.
    const auto answer = [handler = std::move(handler)](const httplib::Request& received, httplib::Response& sent) {
        const Response response = handler(ToRequest(received));
        sent.status = response.status;
        sent.headers.insert(response.headers.begin(), response.headers.end());
        sent.set_content(response.body, response.contentType);
    };
    httplib::Server& server = *m_state->server;
    server.Get(".*", answer).Post(".*", answer);
    // The thread borrows the server from m_state, which is why the destructor joins it before the
    // state goes.
    m_state->listener = std::thread([&server] { server.listen_after_bind(); });

    // Told to stop before it runs, it would run for ever.
    while (!server.is_running()) std::this_thread::yield();
}

}  // namespace tools
