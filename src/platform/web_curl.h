#pragma once
// HTTPS requests on libcurl's multi interface, advanced by polling once per frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform_api.h"

namespace platform {

/// A non-blocking HTTPS client. Requests never time out; dropping the client abandons those in flight.
class CurlWebClient : public engine::WebClient {
 public:
  /// ca_file: PEM file of the certificate authorities to trust; empty trusts the system's store.
  explicit CurlWebClient(std::string ca_file = {});
  ~CurlWebClient() override;
  CurlWebClient(const CurlWebClient&) = delete;
  CurlWebClient& operator=(const CurlWebClient&) = delete;

  /// Starts an HTTPS GET, with the peer's certificate and host name verified. Other schemes fail.
  std::shared_ptr<engine::WebRequest> Get(const std::string& url) override;
  /// Advances every request in flight without waiting, and completes those that finished.
  void Poll() override;

 private:
  class Transfer;
  std::string ca_file_;
  void* multi_ = nullptr;  ///< The CURLM handle; curl's headers stay inside the source file.
  std::vector<std::shared_ptr<Transfer>> in_flight_;
};

}  // namespace platform
