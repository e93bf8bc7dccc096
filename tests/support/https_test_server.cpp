/*
 * Serves TLS on the loopback address from one thread, one connection at a time. The constructor
 * makes an authority and a server certificate, opens the socket and starts the thread; the
 * destructor stops it through a pipe that every blocking wait also watches. The thread hands its
 * findings to the waiting test through request_ and client_closed_, both guarded by mutex_ and
 * announced by changed_.
 */
#include "support/https_test_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>

namespace test_support {
namespace {

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
  void operator()(X509* certificate) const { X509_free(certificate); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Certificate = std::unique_ptr<X509, CertificateFree>;

// Reports the oldest entry of OpenSSL's error queue, so call it right after the step that failed.
[[noreturn]] void Fail(const std::string& what) {
  char detail[256] = {};
  ERR_error_string_n(ERR_get_error(), detail, sizeof detail);
  throw std::runtime_error("test server: " + what + ": " + detail);
}

Key NewKey() {
  Key key(EVP_EC_gen("P-256"));
  if (!key) Fail("key generation");
  return key;
}

// The context lets values such as "hash" and "keyid:always" draw on the subject and issuer
// certificates. X509_add_ext stores a copy, so the extension made here is freed.
void AddExtension(X509* certificate, X509V3_CTX* context, int nid, const char* value) {
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, context, nid, value);
  if (extension == nullptr || !X509_add_ext(certificate, extension, -1)) Fail("certificate extension");
  X509_EXTENSION_free(extension);
}

/// A certificate for the key, signed by the issuer (or by itself when there is none).
/// alt_names: the subject alternative names of a server certificate; empty makes an authority.
Certificate NewCertificate(EVP_PKEY* key, const char* common_name, X509* issuer, EVP_PKEY* issuer_key,
                           const char* alt_names) {
  // Gives each certificate of the process its own number: the first server's authority gets 1 and
  // its server certificate 2.
  static long serial = 1;
  Certificate certificate(X509_new());
  X509* cert = certificate.get();
  const bool authority = alt_names[0] == '\0';
  // Versions are encoded from zero: 2 means X.509 v3, which extensions need.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Lantern Duel tests"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(common_name),
                             -1, -1, 0);
  // Has to follow the name entries, because a self-signed certificate copies its own finished
  // subject name here.
  X509_set_issuer_name(cert, issuer != nullptr ? X509_get_subject_name(issuer) : name);

  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer != nullptr ? issuer : cert, cert, nullptr, nullptr, 0);
  AddExtension(cert, &context, NID_basic_constraints, authority ? "critical,CA:TRUE" : "critical,CA:FALSE");
  AddExtension(cert, &context, NID_key_usage,
               authority ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature,keyEncipherment");
  // Hashes the public key, which must be set by now. The authority key identifier below takes this
  // value from the issuer, possibly this same certificate, so keep the order.
  AddExtension(cert, &context, NID_subject_key_identifier, "hash");
  AddExtension(cert, &context, NID_authority_key_identifier, "keyid:always");
  if (!authority) {
    AddExtension(cert, &context, NID_subject_alt_name, alt_names);
    AddExtension(cert, &context, NID_ext_key_usage, "serverAuth");
  }
  if (X509_sign(cert, issuer_key != nullptr ? issuer_key : key, EVP_sha256()) == 0) Fail("signing");
  return certificate;
}

std::string WriteCaFile(X509* authority) {
  std::string path = (std::filesystem::temp_directory_path() / "lantern-test-ca-XXXXXX.pem").string();
  // Fills in the XXXXXX within path itself; 4 is the length of the ".pem" suffix, which stays.
  const int fd = mkstemps(path.data(), 4);
  if (fd < 0) throw std::runtime_error("test server: cannot create the CA file");
  FILE* file = fdopen(fd, "w");
  const bool written = file != nullptr && PEM_write_X509(file, authority) == 1;
  if (file != nullptr) std::fclose(file);
  if (!written) throw std::runtime_error("test server: cannot write the CA file");
  return path;
}

// Ok lets the caller go on, Closed covers a lost peer and other failures, and Stopped means that
// the destructor asked the thread to end.
enum class Io { Ok, Closed, Stopped };

/// Waits until the socket is ready for the events, or the stop pipe is readable.
Io WaitFor(int fd, short events, int stop_fd) {
  pollfd waits[2] = {{fd, events, 0}, {stop_fd, POLLIN, 0}};
  while (poll(waits, 2, -1) < 0) {
    if (errno != EINTR) return Io::Closed;
  }
  // A stop wins when both are ready. A hang-up on the socket still gives Ok, and the caller's next
  // step finds out.
  if (waits[1].revents != 0) return Io::Stopped;
  return Io::Ok;
}

/// Repeats a non-blocking TLS step until it succeeds, the peer goes away, or the server stops.
Io Drive(SSL* ssl, int fd, int stop_fd, const std::function<int()>& step) {
  for (;;) {
    const int result = step();
    if (result > 0) return Io::Ok;
    // Must directly follow the step, as it also looks at this thread's error queue. The error, not
    // the kind of step, decides the wait, since a TLS read may need to write first. Other errors
    // leave waited at Closed.
    const int error = SSL_get_error(ssl, result);
    Io waited = Io::Closed;
    if (error == SSL_ERROR_WANT_READ) {
      waited = WaitFor(fd, POLLIN, stop_fd);
    } else if (error == SSL_ERROR_WANT_WRITE) {
      waited = WaitFor(fd, POLLOUT, stop_fd);
    }
    // A leftover entry could make the next SSL_get_error misjudge its step.
    ERR_clear_error();
    if (waited != Io::Ok) return waited;
  }
}

}  // namespace

struct HttpsTestServer::Tls {
  SSL_CTX* context = nullptr;
  ~Tls() { SSL_CTX_free(context); }
};

HttpsTestServer::HttpsTestServer(ServerBehaviour behaviour)
    : behaviour_(std::move(behaviour)), tls_(std::make_unique<Tls>()) {
  // A client that hangs up must not end the test process with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);

  const Key authority_key = NewKey();
  const Certificate authority =
      NewCertificate(authority_key.get(), "Lantern Duel test authority", nullptr, nullptr, "");
  ca_file_ = WriteCaFile(authority.get());

  const Key server_key = NewKey();
  Certificate server;
  switch (behaviour_.certificate) {
    case ServerCertificate::Trusted:
      server = NewCertificate(server_key.get(), "127.0.0.1", authority.get(), authority_key.get(),
                              "IP:127.0.0.1,DNS:localhost");
      break;
    case ServerCertificate::SelfSigned:
      server = NewCertificate(server_key.get(), "127.0.0.1", nullptr, nullptr, "IP:127.0.0.1,DNS:localhost");
      break;
    case ServerCertificate::WrongHost:
      server = NewCertificate(server_key.get(), "elsewhere.invalid", authority.get(), authority_key.get(),
                              "DNS:elsewhere.invalid");
      break;
  }

  tls_->context = SSL_CTX_new(TLS_server_method());
  // The context takes its own references, so the local certificate and key may go when the
  // constructor ends.
  if (tls_->context == nullptr || SSL_CTX_use_certificate(tls_->context, server.get()) != 1 ||
      SSL_CTX_use_PrivateKey(tls_->context, server_key.get()) != 1) {
    Fail("TLS context");
  }

  listen_fd_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // 0 lets the system pick a free port; getsockname below reads back which one.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (listen_fd_ < 0 || bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listen_fd_, 8) != 0 ||
      getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      pipe2(stop_pipe_, O_CLOEXEC) != 0) {
    throw std::runtime_error("test server: cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  // Starts last, because Serve uses the socket, the pipe and the TLS context. Clients that connect
  // sooner wait in the listen backlog.
  thread_ = std::thread([this] { Serve(); });
}

HttpsTestServer::~HttpsTestServer() {
  if (thread_.joinable()) {
    const char stop = 1;
    // The byte is never read, so the pipe stays readable: it ends a wait inside a connection and
    // then the one in Serve.
    [[maybe_unused]] const ssize_t written = write(stop_pipe_[1], &stop, 1);
    thread_.join();
  }
  // Closes only after the join, because the thread polls these descriptors; -1 marks one that was
  // not opened.
  for (const int fd : {listen_fd_, stop_pipe_[0], stop_pipe_[1]}) {
    if (fd >= 0) close(fd);
  }
  if (!ca_file_.empty()) std::remove(ca_file_.c_str());
}

std::string HttpsTestServer::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

// The request is not cleared, so a later call returns at once with the latest one.
std::optional<std::string> HttpsTestServer::WaitForRequest(std::chrono::milliseconds bound) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, bound, [this] { return request_.has_value(); });
  return request_;
}

bool HttpsTestServer::WaitForClientClose(std::chrono::milliseconds bound) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, bound, [this] { return client_closed_; });
}

void HttpsTestServer::Serve() {
  for (;;) {
    if (WaitFor(listen_fd_, POLLIN, stop_pipe_[0]) != Io::Ok) return;
    const int fd = accept4(listen_fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    // The client may have left between poll and accept; the non-blocking socket then fails instead
    // of hanging.
    if (fd < 0) continue;
    HandleConnection(fd);
    close(fd);
  }
}

void HttpsTestServer::HandleConnection(int fd) {
  SSL* ssl = SSL_new(tls_->context);
  SSL_set_fd(ssl, fd);
  const int stop_fd = stop_pipe_[0];
  Io io = Drive(ssl, fd, stop_fd, [ssl] { return SSL_accept(ssl); });

  std::string request;
  // Stops at the blank line after the headers and does not wait for a body. The whole text is
  // searched each time, so a blank line split over two reads is still found.
  while (io == Io::Ok && request.find("\r\n\r\n") == std::string::npos) {
    char buffer[4096];
    int read = 0;
    io = Drive(ssl, fd, stop_fd, [&] { return read = SSL_read(ssl, buffer, sizeof buffer); });
    if (io == Io::Ok) request.append(buffer, read);
  }
  // Stored before the answer, so a waiting test gets the request even from a server that never
  // replies.
  if (io == Io::Ok) {
    std::lock_guard lock(mutex_);
    request_ = request;
    changed_.notify_all();
  }

  if (io == Io::Ok && behaviour_.answer) {
    std::string response = "HTTP/1.1 200 OK\r\nX-First: one\r\n";
    if (behaviour_.date) response += "Date: " + *behaviour_.date + "\r\n";
    response += "X-Second:   two  \r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    // A retried SSL_write expects the same data, so response must not change until this returns.
    io = Drive(ssl, fd, stop_fd,
               [&] { return SSL_write(ssl, response.data(), static_cast<int>(response.size())); });
    if (io == Io::Ok) SSL_shutdown(ssl);
  } else if (io == Io::Ok) {
    // Never answer: hold the connection until the client gives up on it.
    char buffer[256];
    while (io == Io::Ok) io = Drive(ssl, fd, stop_fd, [&] { return SSL_read(ssl, buffer, sizeof buffer); });
    // Stopped also ends the loop, but then it was the server that left, not the client.
    if (io == Io::Closed) {
      std::lock_guard lock(mutex_);
      client_closed_ = true;
      changed_.notify_all();
    }
  }
  // Reached after a failed handshake too. The socket stays open for Serve to close, since
  // SSL_set_fd does not hand over ownership.
  SSL_free(ssl);
}

}  // namespace test_support
