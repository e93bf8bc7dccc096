#pragma once
// An HTTPS server on 127.0.0.1 for tests: certificates made in memory, one canned answer.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace test_support {

/// The certificate that the server shows.
enum class ServerCertificate {
  Trusted,     ///< Issued by the test authority for 127.0.0.1 and localhost.
  SelfSigned,  ///< For 127.0.0.1 and localhost, but signed by itself, which the test authority does not vouch
               ///< for.
  WrongHost,   ///< Issued by the test authority, but for another host name only.
};

/// What the server does with each request.
struct ServerBehaviour {
  std::optional<std::string> date;  ///< The Date header's value; none sends no Date header.
  bool answer = true;               ///< False: accept, read the request and never answer.
  ServerCertificate certificate = ServerCertificate::Trusted;
};

/// Serves on an ephemeral port of 127.0.0.1 from its own thread until it is destroyed.
/// An answer is "HTTP/1.1 200 OK" with the headers, in this order: "X-First: one", the Date header when
/// there is one, "X-Second:   two  " (padded), "Content-Length: 2", "Connection: close"; and the body "ok".
class HttpsTestServer {
 public:
  explicit HttpsTestServer(ServerBehaviour behaviour);
  ~HttpsTestServer();
  HttpsTestServer(const HttpsTestServer&) = delete;
  HttpsTestServer& operator=(const HttpsTestServer&) = delete;

  /// "https://127.0.0.1:PORT/" plus the path.
  std::string Url(const std::string& path = "/") const;
  /// A PEM file holding the test authority's certificate, removed with the server.
  const std::string& CaFile() const { return ca_file_; }

  /// Waits, at most for the bound, until a whole request has arrived; its text, or nothing.
  std::optional<std::string> WaitForRequest(std::chrono::milliseconds bound);
  /// Waits, at most for the bound, until a client closed a connection that was never answered.
  bool WaitForClientClose(std::chrono::milliseconds bound);

 private:
  struct Tls;  ///< The TLS context with the certificates.

  void Serve();
  void HandleConnection(int fd);

  ServerBehaviour behaviour_;
  std::unique_ptr<Tls> tls_;
  std::string ca_file_;
  int listen_fd_ = -1;
  int stop_pipe_[2] = {-1, -1};
  int port_ = 0;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::string> request_;  ///< The latest whole request.
  bool client_closed_ = false;          ///< A client left a connection that was never answered.

  std::thread thread_;
};

}  // namespace test_support
