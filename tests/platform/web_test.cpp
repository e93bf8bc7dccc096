/*
 * Runs CurlWebClient against a local HTTPS test server and checks what a finished request holds.
 * Get starts a request and the tests then drive it with Poll until Done, before they read
 * Response. The server's options choose the Date header, the certificate and whether it answers,
 * and its CaFile lets the client trust it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/web_curl.h"
#include "support/https_test_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using test_support::HttpsTestServer;
using test_support::ServerBehaviour;
using test_support::ServerCertificate;
using Headers = std::vector<std::pair<std::string, std::string>>;

/// Polls, with short pauses, until the request is done or a generous bound runs out.
bool PollUntilDone(CurlWebClient& client, const engine::WebRequest& request) {
  // With 5000 rounds and pauses of 2 ms the bound is about ten seconds or more, so a hung request
  // fails the test instead of stalling it.
  for (int i = 0; i < 5000 && !request.Done(); ++i) {
    client.Poll();
    if (!request.Done()) std::this_thread::sleep_for(2ms);
  }
  return request.Done();
}

TEST(CurlWebClient, ReadsTheAnswerWithItsHeadersInOrder) {
  HttpsTestServer server({.date = "Tue, 15 Nov 1994 08:12:31 GMT"});
  CurlWebClient client(server.CaFile());
  const auto request = client.Get(server.Url("/time"));
  EXPECT_FALSE(request->Done());
  ASSERT_TRUE(PollUntilDone(client, *request));

  const engine::WebResponse& response = request->Response();
  EXPECT_TRUE(response.ok) << response.error;
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.headers, (Headers{{"X-First", "one"},
                                       {"Date", "Tue, 15 Nov 1994 08:12:31 GMT"},
                                       {"X-Second", "two"},
                                       {"Content-Length", "2"},
                                       {"Connection", "close"}}));
  // The lookup ignores case, while the list above keeps the names, and their order, as the server
  // sent them.
  EXPECT_EQ(response.Header("DATE"), "Tue, 15 Nov 1994 08:12:31 GMT");
  // No waiting is needed: an answer has come, so the server has already read the request.
  const auto sent = server.WaitForRequest(0ms);
  ASSERT_TRUE(sent);
  EXPECT_TRUE(sent->starts_with("GET /time HTTP/1.1\r\n")) << *sent;
}

TEST(CurlWebClient, PassesAMissingOrGarbledDateOnAsItCame) {
  struct Case {
    std::optional<std::string> date;
  };
  for (const Case& c : {Case{std::nullopt}, Case{"Garbled, 99 Foo 20x4 ::"}}) {
    SCOPED_TRACE(c.date.value_or("no date"));
    HttpsTestServer server({.date = c.date});
    CurlWebClient client(server.CaFile());
    const auto request = client.Get(server.Url());
    ASSERT_TRUE(PollUntilDone(client, *request));
    const engine::WebResponse& response = request->Response();
    EXPECT_TRUE(response.ok) << response.error;
    // Both sides are optional, so a missing header must come back as nothing and a garbled one
    // unchanged.
    EXPECT_EQ(response.Header("date"), c.date);
    EXPECT_EQ(response.Header("X-Second"), "two");
  }
}

TEST(CurlWebClient, RefusesAPeerItCannotVerify) {
  struct Case {
    const char* name;
    ServerCertificate certificate;
    bool with_ca_file;  ///< False trusts only the system's store, which knows nothing of the test authority.
  };
  const Case cases[] = {
      {"self-signed", ServerCertificate::SelfSigned, true},
      {"issued for another host", ServerCertificate::WrongHost, true},
      {"unknown to the system store", ServerCertificate::Trusted, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpsTestServer server({.date = "Tue, 15 Nov 1994 08:12:31 GMT", .certificate = c.certificate});
    CurlWebClient client(c.with_ca_file ? server.CaFile() : "");
    const auto request = client.Get(server.Url());
    ASSERT_TRUE(PollUntilDone(client, *request));
    const engine::WebResponse& response = request->Response();
    EXPECT_FALSE(response.ok);
    EXPECT_FALSE(response.error.empty());
    // Verification fails during the TLS handshake, before any HTTP is exchanged, so there is
    // neither a status nor a header.
    EXPECT_EQ(response.status, 0);
    EXPECT_TRUE(response.headers.empty());
    EXPECT_FALSE(server.WaitForRequest(0ms)) << "a request went to an unverified peer";
  }
}

TEST(CurlWebClient, RefusesPlainHttp) {
  CurlWebClient client;
  const auto request = client.Get("http://127.0.0.1:9/");
  // A refusal still has to complete the request, so that callers waiting on Done do not hang.
  ASSERT_TRUE(PollUntilDone(client, *request));
  EXPECT_FALSE(request->Response().ok);
  EXPECT_FALSE(request->Response().error.empty());
}

TEST(CurlWebClient, ASilentServerNeitherBlocksPollingNorTeardown) {
  HttpsTestServer server({.date = "Tue, 15 Nov 1994 08:12:31 GMT", .answer = false});
  // Held outside the inner block so that the request can be examined after its client is gone.
  std::shared_ptr<engine::WebRequest> request;
  {
    CurlWebClient client(server.CaFile());
    request = client.Get(server.Url());
    // Poll until the whole request has reached the server: from then on only waiting is left.
    bool arrived = false;
    for (int i = 0; i < 5000 && !arrived; ++i) {
      client.Poll();
      // Waiting up to 2 ms for the server's side doubles as the pause between polls.
      arrived = server.WaitForRequest(2ms).has_value();
    }
    ASSERT_TRUE(arrived);
    // Without a time-out the request stays open; a poll that waited for the answer would never return.
    for (int i = 0; i < 500; ++i) client.Poll();
    EXPECT_FALSE(request->Done());
  }
  // Dropping the client abandons the request at once and closes its connection.
  EXPECT_TRUE(request->Done());
  EXPECT_FALSE(request->Response().ok);
  // The server notices the close in its own time, hence the allowance of up to ten seconds.
  EXPECT_TRUE(server.WaitForClientClose(10s));
}

}  // namespace
}  // namespace platform
