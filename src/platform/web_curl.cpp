#include "platform/web_curl.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <string_view>

namespace platform {
namespace {

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string_view TrimHttpSpace(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

/// One GET: the easy handle while it runs, then the response it gave.
class CurlWebClient::Transfer : public engine::WebRequest {
 public:
  Transfer() : easy_(curl_easy_init()) {}
  ~Transfer() override { Release(); }

  bool Done() const override { return done_; }
  const engine::WebResponse& Response() const override { return response_; }

  CURL* easy() const { return easy_; }
  char* error_buffer() { return error_buffer_; }

  /// Ends the request with its outcome and frees the handle.
  void Finish(CURLcode code) {
    if (code == CURLE_OK) {
      response_.ok = true;
      curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response_.status);
    } else {
      Fail(error_buffer_[0] != '\0' ? std::string(error_buffer_) : curl_easy_strerror(code));
    }
    done_ = true;
    Release();
  }

  /// Ends the request as failed, with no response.
  void Fail(std::string error) {
    response_ = {};
    response_.error = std::move(error);
    done_ = true;
    Release();
  }

  /// Receives one header line; a new status line (after an interim or earlier response) starts over.
  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    const size_t length = size * count;
    const std::string_view line(data, length);
    auto& headers = self->response_.headers;
    if (line.starts_with("HTTP/")) {
      headers.clear();
    } else if ((line.starts_with(" ") || line.starts_with("\t")) && !headers.empty()) {
      // A folded continuation of the previous header's value.
      const std::string_view more = TrimHttpSpace(line);
      if (!more.empty()) headers.back().second.append(" ").append(more);
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
      headers.emplace_back(std::string(TrimHttpSpace(line.substr(0, colon))),
                           std::string(TrimHttpSpace(line.substr(colon + 1))));
    }
    return length;
  }

  /// The body is not used: swallow it.
  static size_t OnBody(char*, size_t size, size_t count, void*) { return size * count; }

 private:
  void Release() {
    if (easy_ != nullptr) {
      curl_easy_cleanup(easy_);
      easy_ = nullptr;
    }
  }

  CURL* easy_ = nullptr;
  bool done_ = false;
  engine::WebResponse response_;
  char error_buffer_[CURL_ERROR_SIZE] = {};
};

CurlWebClient::CurlWebClient(std::string ca_file) : ca_file_(std::move(ca_file)) {
  GlobalInit();
  multi_ = curl_multi_init();
}

CurlWebClient::~CurlWebClient() {
  // Abandon what is in flight: the handles are closed without waiting for any answer.
  for (const auto& transfer : in_flight_) {
    if (transfer->easy() != nullptr) curl_multi_remove_handle(Multi(multi_), transfer->easy());
    transfer->Fail("cancelled");
  }
  in_flight_.clear();
  if (multi_ != nullptr) curl_multi_cleanup(Multi(multi_));
}

std::shared_ptr<engine::WebRequest> CurlWebClient::Get(const std::string& url) {
  auto transfer = std::make_shared<Transfer>();
  CURL* easy = transfer->easy();
  if (easy == nullptr || multi_ == nullptr) {
    transfer->Fail("could not start a request");
    return transfer;
  }
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!ca_file_.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, ca_file_.c_str());
  // The rules wait for the answer however long it takes, so no overall time-out is set.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 0L);
  // Never wait on a name lookup thread when the request is abandoned.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "LanternDuel");
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error_buffer());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  if (const CURLMcode code = curl_multi_add_handle(Multi(multi_), easy); code != CURLM_OK) {
    transfer->Fail(curl_multi_strerror(code));
    return transfer;
  }
  in_flight_.push_back(transfer);
  return transfer;
}

void CurlWebClient::Poll() {
  if (in_flight_.empty()) return;
  int running = 0;
  curl_multi_perform(Multi(multi_), &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    const CURLcode code = message->data.result;
    curl_multi_remove_handle(Multi(multi_), easy);
    auto found = std::find_if(in_flight_.begin(), in_flight_.end(),
                              [easy](const auto& transfer) { return transfer->easy() == easy; });
    if (found == in_flight_.end()) continue;
    (*found)->Finish(code);
    in_flight_.erase(found);
  }
}

}  // namespace platform
