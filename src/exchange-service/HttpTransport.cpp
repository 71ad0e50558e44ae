// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange-service/HttpTransport.h"

#include "exchange-service/CacheableAnswer.h"

#include <QDateTime>
#include <QTimeZone>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {

class Connection;

constexpr std::chrono::seconds kLinger(1);

std::string text(beast::string_view view)
{
    return std::string(view.data(), view.size());
}

ServiceResponse plainAnswer(int status, const std::string &message)
{
    ServiceResponse response;
    response.status = status;
    response.setContent(message + '\n', "text/plain; charset=utf-8");
    return response;
}

// The peer's address as people write it: an IPv4 peer of a dual-stack socket without its "::ffff:" form.
std::string addressOf(const tcp::socket &socket)
{
    error_code ec;
    const tcp::endpoint peer = socket.remote_endpoint(ec);
    if (ec)
        return {};
    asio::ip::address address = peer.address();
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    return address.to_string();
}

// The Date header, written out once a second on each thread.
std::string currentHttpDate()
{
    thread_local qint64 second = -1;
    thread_local std::string text;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now != second) {
        second = now;
        text = httpDate(QDateTime::fromSecsSinceEpoch(now, QTimeZone::utc()));
    }
    return text;
}

std::string_view unread(const beast::flat_buffer &buffer)
{
    return { static_cast<const char *>(buffer.data().data()), buffer.size() };
}

} // namespace

// The members are in the order they must outlive each other: connections still waiting when the service ends
// are destroyed with the I/O context, and they unregister themselves as they go.
struct HttpTransport::Shared {
    Shared(Limits limits, Screen screen, Handler handler, Log log)
        : limits(limits)
        , screen(std::move(screen))
        , handler(std::move(handler))
        , log(std::move(log))
    { }
    ~Shared() { ending = true; }

    void accept();
    void closeAll();
    void forget(Connection *connection);
    // Of the connections from `address` (any, when empty), the one waiting longest for its request; none when
    // every one of them is being answered. Called under the mutex.
    Connection *longestWaiting(const std::string &address) const;

    const Limits limits;
    const Screen screen;
    const Handler handler;
    const Log log;
    std::atomic<bool> stopping = false;
    bool ending = false;
    std::mutex mutex;
    std::set<Connection *> connections;
    std::map<std::string, std::size_t> perAddress; // open connections by peer address
    asio::io_context io;
    // The acceptor and the timers are used from one strand only: accepting, stopping and the last connection's
    // end may otherwise meet on different threads.
    asio::strand<asio::io_context::executor_type> control { io.get_executor() };
    tcp::acceptor acceptor { control };
    asio::steady_timer grace { control };
    asio::steady_timer acceptPause { control };
};

namespace {

// One peer's connection: reads a request within its deadline and caps, answers it, and reads the next while the
// connection is kept alive. Runs on a strand of its own; holds a thread only while a request is answered.
class Connection : public std::enable_shared_from_this<Connection>
{
public:
    Connection(HttpTransport::Shared *shared, tcp::socket socket)
        : m_shared(shared)
        , m_remote(addressOf(socket))
        , m_stream(std::move(socket))
    { }

    ~Connection() { m_shared->forget(this); }

    void start() { readHead(); }

    const std::string &remote() const { return m_remote; }
    // Since when it has waited for its request (steady clock, nanoseconds); 0 while it is being answered.
    std::int64_t waitingSince() const { return m_waitingSince.load(std::memory_order_relaxed); }

    // Makes room for a newcomer: closed if it is still waiting for its request when this runs on its strand.
    void dropIfWaiting()
    {
        asio::post(m_stream.get_executor(), [self = shared_from_this()] {
            if (self->m_reading)
                self->m_stream.close();
        });
    }

    // On stop: a connection still reading (or idle) is dropped; one answering finishes and then closes.
    void stopIfReading()
    {
        asio::post(m_stream.get_executor(), [self = shared_from_this()] {
            if (self->m_reading)
                self->m_stream.close();
        });
    }

private:
    const HttpTransport::Limits &limits() const { return m_shared->limits; }

    void readHead()
    {
        if (m_shared->stopping)
            return m_stream.close();
        m_reading = true;
        markWaiting(true);
        m_request = ServiceRequest();
        m_request.remoteAddress = m_remote;
        m_parser.emplace();
        m_parser->header_limit(std::uint32_t(limits().maxHeaderBytes));
        m_parser->body_limit(limits().maxBody);
        // Empty lines before a request line are no request (RFC 9112, 2.2).
        m_buffer.consume(unread(m_buffer).find_first_not_of("\r\n"));
        // One deadline for the whole request, not one per read: a peer sending a byte at a time still runs out.
        m_stream.expires_after(m_served == 0 ? limits().requestRead : limits().keepAliveIdle);
        http::async_read_header(m_stream, m_buffer, *m_parser,
            [self = shared_from_this()](error_code ec, std::size_t) { self->onHead(ec); });
    }

    void onHead(error_code ec)
    {
        if (ec == http::error::header_limit)
            return refuse(431, "The request's headers are larger than the exchange accepts.");
        if (ec == http::error::body_limit)
            return refuse(413, "The request is larger than the exchange accepts.");
        if (ec) {
            // A peer that went away, ran out of time or was dropped on stop gets no answer. Stray line ends after
            // a request (the desktop program sends two) are no new request either.
            const bool unreadable = ec.category() == http::make_error_code(http::error::bad_method).category()
                && ec != http::error::end_of_stream && ec != http::error::partial_message;
            if (unreadable && !strayLineEnds())
                return refuse(400, "The request could not be read.");
            return m_stream.close();
        }
        const auto &head = m_parser->get();
        m_request.method = text(head.method_string());
        m_request.path = requestPath(std::string_view(head.target().data(), head.target().size()));
        m_request.query = requestQuery(std::string_view(head.target().data(), head.target().size()));
        for (const auto &field : head) {
            // The cap counts the request line too, as the manual says.
            if (m_request.headers.size() + 1 >= limits().maxHeaderLines)
                return refuse(431, "The request has more header lines than the exchange accepts.");
            m_request.headers.emplace_back(text(field.name_string()), text(field.value()));
        }
        if (std::optional<ServiceResponse> answer = m_shared->screen(m_request))
            return send(std::move(*answer), false);
        if (m_parser->is_done())
            return answer();
        http::async_read(m_stream, m_buffer, *m_parser,
            [self = shared_from_this()](error_code error, std::size_t) { self->onBody(error); });
    }

    void onBody(error_code ec)
    {
        if (ec == http::error::body_limit)
            return refuse(413, "The request is larger than the exchange accepts.");
        if (ec)
            return m_stream.close();
        m_request.body = std::move(m_parser->get().body());
        answer();
    }

    bool strayLineEnds() const
    {
        return m_served > 0 && unread(m_buffer).find_first_not_of("\r\n") == std::string_view::npos;
    }

    void markWaiting(bool waiting)
    {
        m_waitingSince.store(
            waiting ? std::max<std::int64_t>(1, std::chrono::steady_clock::now().time_since_epoch().count()) : 0,
            std::memory_order_relaxed);
    }

    void answer()
    {
        m_reading = false;
        markWaiting(false);
        ServiceResponse response;
        try {
            response = m_shared->handler(m_request);
        } catch (...) {
            response = plainAnswer(500, "The exchange failed to answer; try again later.");
        }
        const auto &head = m_parser->get();
        // HTTP/1.0 peers (the desktop program) expect the connection to close after the answer.
        send(std::move(response), head.version() >= 11 && head.keep_alive());
    }

    void refuse(int status, const std::string &message)
    {
        // For the log: the request line, when it was read before the refusal.
        const auto &head = m_parser->get();
        if (m_request.method.empty() && !head.target().empty()) {
            m_request.method = text(head.method_string());
            m_request.path = requestPath(std::string_view(head.target().data(), head.target().size()));
        }
        send(plainAnswer(status, message), false);
    }

    void send(ServiceResponse response, bool keepAlive)
    {
        m_reading = false;
        markWaiting(false);
        ++m_served;
        keepAlive = keepAlive && !m_shared->stopping && m_served < limits().requestsPerConnection;
        m_shared->log(m_request, response);

        auto message = std::make_shared<http::response<http::string_body>>();
        message->version(11);
        message->result(unsigned(response.status));
        message->set(http::field::date, currentHttpDate());
        for (const auto &[name, value] : response.headers)
            message->insert(name, value);
        if (response.status >= 200 && response.status != 204 && response.status != 304)
            message->content_length(response.body.size());
        if (m_request.method != "HEAD")
            message->body() = std::move(response.body);
        message->keep_alive(keepAlive);

        m_stream.expires_after(limits().write);
        http::async_write(
            m_stream, *message, [self = shared_from_this(), message, keepAlive](error_code ec, std::size_t) {
                if (!ec && keepAlive)
                    return self->readHead();
                self->linger();
            });
    }

    // Closes after the answer without losing it: a peer still sending a body we did not read would get a reset
    // that can wipe the answer from its side, so what it sends is read and dropped for a moment first.
    // Closes after the answer without losing it: a peer still sending a body that was not read would get a reset,
    // which can wipe the answer from its side; so the sending side is shut and what still comes is read and dropped
    // for a moment first.
    void linger()
    {
        error_code ignored;
        m_stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        m_stream.expires_after(kLinger);
        m_reading = true;
        markWaiting(true);
        drain();
    }

    void drain()
    {
        m_buffer.clear();
        m_stream.async_read_some(m_buffer.prepare(64 * 1024), [self = shared_from_this()](error_code ec, std::size_t) {
            if (ec)
                return self->m_stream.close();
            self->drain();
        });
    }

    HttpTransport::Shared *m_shared;
    std::string m_remote;
    beast::tcp_stream m_stream;
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    ServiceRequest m_request;
    int m_served = 0;
    bool m_reading = false; // touched on the strand only
    std::atomic<std::int64_t> m_waitingSince = 0; // read by the acceptor, under the shared mutex
};

} // namespace

void HttpTransport::Shared::accept()
{
    if (stopping)
        return;
    acceptor.async_accept(asio::make_strand(io), [this](error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || stopping)
            return;
        if (ec) {
            // Out of descriptors, say: try again shortly rather than spinning.
            acceptPause.expires_after(std::chrono::milliseconds(100));
            acceptPause.async_wait([this](error_code waitError) {
                if (!waitError)
                    accept();
            });
            return;
        }
        std::shared_ptr<Connection> connection;
        std::shared_ptr<Connection> makingRoom;
        {
            const std::lock_guard lock(mutex);
            const std::string address = addressOf(socket);
            const bool capped = !limits.uncappedAddresses.contains(address);
            Connection *victim = nullptr;
            bool room = true;
            // One address at its share gives up its own longest-waiting connection; a full service, the longest
            // waiting of all. A newcomer is turned away only when none is waiting.
            if (capped && perAddress[address] >= limits.maxConnectionsPerAddress)
                room = (victim = longestWaiting(address)) != nullptr;
            else if (connections.size() >= limits.maxConnections)
                room = (victim = longestWaiting({})) != nullptr;
            if (room) {
                connection = std::make_shared<Connection>(this, std::move(socket));
                connections.insert(connection.get());
                ++perAddress[connection->remote()];
            }
            if (victim)
                makingRoom = victim->weak_from_this().lock();
        }
        if (makingRoom)
            makingRoom->dropIfWaiting();
        if (connection)
            connection->start();
        accept();
    });
}

void HttpTransport::Shared::closeAll()
{
    error_code ignored;
    acceptor.close(ignored);
    acceptPause.cancel();
    std::vector<std::shared_ptr<Connection>> open;
    {
        const std::lock_guard lock(mutex);
        for (Connection *connection : connections)
            if (std::shared_ptr<Connection> alive = connection->weak_from_this().lock())
                open.push_back(std::move(alive));
    }
    if (open.empty())
        return;
    for (const std::shared_ptr<Connection> &connection : open)
        connection->stopIfReading();
    grace.expires_after(limits.stopGrace);
    grace.async_wait([this](error_code ec) {
        if (!ec)
            io.stop(); // answers still being written to slow peers are given up
    });
}

Connection *HttpTransport::Shared::longestWaiting(const std::string &address) const
{
    Connection *longest = nullptr;
    for (Connection *connection : connections) {
        const std::int64_t since = connection->waitingSince();
        if (since == 0 || (!address.empty() && connection->remote() != address))
            continue;
        if (!longest || since < longest->waitingSince())
            longest = connection;
    }
    return longest;
}

void HttpTransport::Shared::forget(Connection *connection)
{
    const std::lock_guard lock(mutex);
    if (connections.erase(connection) > 0) {
        const auto counted = perAddress.find(connection->remote());
        if (counted != perAddress.end() && --counted->second == 0)
            perAddress.erase(counted);
    }
    if (stopping && connections.empty() && !ending)
        asio::post(control, [this] { grace.cancel(); });
}

HttpTransport::HttpTransport(Limits limits, Screen screen, Handler handler, Log log)
    : d(std::make_unique<Shared>(limits, std::move(screen), std::move(handler), std::move(log)))
{ }

HttpTransport::~HttpTransport()
{
    stop();
}

int HttpTransport::bind(const std::string &address, int port)
{
    error_code ec;
    tcp::resolver resolver(d->io);
    const auto found
        = resolver.resolve(address, std::to_string(port), tcp::resolver::passive | tcp::resolver::numeric_service, ec);
    if (ec || found.empty())
        return -1;
    const tcp::endpoint endpoint = *found.begin();
    d->acceptor.open(endpoint.protocol(), ec);
    if (!ec)
        d->acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec)
        d->acceptor.bind(endpoint, ec);
    // The kernel's longest queue: a burst of new connections waits there instead of being refused.
    if (!ec)
        d->acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        error_code ignored;
        d->acceptor.close(ignored);
        return -1;
    }
    return d->acceptor.local_endpoint().port();
}

void HttpTransport::serve()
{
    if (d->stopping || !d->acceptor.is_open())
        return;
    asio::post(d->control, [shared = d.get()] { shared->accept(); });
    std::vector<std::thread> workers;
    for (int i = 1; i < d->limits.threads; ++i)
        workers.emplace_back([shared = d.get()] { shared->io.run(); });
    d->io.run();
    for (std::thread &worker : workers)
        worker.join();
}

void HttpTransport::stop()
{
    if (d->stopping.exchange(true))
        return;
    asio::post(d->control, [shared = d.get()] { shared->closeAll(); });
}
