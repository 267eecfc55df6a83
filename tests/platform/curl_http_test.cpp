/*
 * Tests the real HTTP client against small servers inside the test process, to settle what counts
 * as an answer and when callbacks run. The fixture registers one route for each kind of behaviour
 * and then starts serving them from a background thread. Successful requests give the body, which
 * may be empty, and failed ones give nullopt. Callbacks run while the client is polled or settled,
 * not inside the call that makes the request.
 */
#include <future>

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include "support/real_http.h"

namespace torvane {
namespace {

using httplib::Request;
using httplib::Response;
using testing::Contains;
using testing::HasSubstr;

// Serves on a free port for as long as it lives.
class Serving {
 public:
  // Binding comes before the thread starts, so the port is known as soon as the object exists.
  explicit Serving(httplib::Server& server) : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
    // One request per connection keeps idle connections from occupying the server's threads.
    server.set_keep_alive_max_count(1);
    // The constructor returns only when the server is running, so a test cannot ask too early and
    // stop() has a running server to end.
    thread_ = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  // stop() makes the listening call return. The thread, declared last, is then joined before the
  // other members go.
  ~Serving() { server_.stop(); }

  std::string host() const { return "127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server& server_;
  int port_;
  std::jthread thread_;
};

class CurlHttpTest : public testing::Test {
 protected:
  CurlHttpTest() {
    server_.Get("/hello", [](const Request&, Response& response) { response.body = "hello"; });
    server_.Get("/status/(.*)",
                [](const Request& request, Response& response) { response.status = std::stoi(request.matches[1]); });
    server_.Get("/to", [](const Request& request, Response& response) {
      response.set_redirect(request.has_param("url") ? request.get_param_value("url") : "/to");
    });
    server_.Get("/endless", [](const Request&, Response& response) {
      // The client's limit is 100,000 bytes, so the twelfth block of 9000, which makes 108,000,
      // exceeds it.
      response.set_chunked_content_provider("text/plain", [block = std::string(9000, 'x')](size_t, auto& sink) {
        return sink.write(block.data(), block.size());
      });
    });
    server_.Get("/cut", [](const Request&, Response& response) {
      // Announces 100 bytes but gives up after 4. A successful write returns true, and the negated
      // result tells the server to abort.
      response.set_content_provider(100, "text/plain",
                                    [](size_t, size_t, auto& sink) { return !sink.write("half", 4); });
    });
    // A shared future can be copied, which the server's stored handler requires, and more than one
    // request can wait on it.
    server_.Get("/dead", [ended = test_ended_.get_future().share()](const Request&, Response&) { ended.wait(); });
    server_.Post("/echo", [](const Request& request, Response& response) {
      response.body =
          request.get_header_value("Content-Type") + "|" + request.body + "|" + request.get_param_value("data");
    });
    serving_.emplace(server_);
  }
  // Releases the handlers that still wait in "/dead". This body runs before the members are
  // destroyed, and without it stopping the server would wait for them forever.
  ~CurlHttpTest() override { test_ended_.set_value(); }

  std::string Url(const std::string& path) const { return "http://" + serving_->host() + path; }

  std::promise<void> test_ended_;
  httplib::Server server_;
  std::optional<Serving> serving_;
  RealHttp http_{{.max_body_bytes = 100'000, .silence_seconds = 1}};
};

TEST_F(CurlHttpTest, GetsAndPostsAnyText) {
  EXPECT_EQ(http_.Get(Url("/hello")), "hello");
  EXPECT_EQ(http_.Get(Url("/to?url=/hello")), "hello");
  // An empty body is still a success and differs from the nullopt of a failure.
  EXPECT_EQ(http_.Get(Url("/status/204")), "");
  // The server echoes the raw body as well as the decoded field. The Cyrillic letter is sent as
  // its two UTF-8 bytes, D1 8F.
  EXPECT_EQ(http_.Post(Url("/echo"), {{"data", "a&b=c +%\"я"}}),
            "application/x-www-form-urlencoded|data=a%26b%3Dc%20%2B%25%22%D1%8F|a&b=c +%\"я");
}

TEST_F(CurlHttpTest, EveryKindOfTroubleIsAFailedRequest) {
  // Among these, "/to" without a parameter redirects to itself forever, "/cut" ends before its
  // announced length, and the last three addresses lack a scheme or are empty.
  for (const std::string& url : std::vector<std::string>{
           Url("/status/404"), Url("/status/500"), Url("/status/304"), Url("/endless"), Url("/cut"), Url("/dead"),
           Url("/to"), Url("/to?url=file:///etc/passwd"), "file:///etc/passwd", "http://127.0.0.1:1/",
           serving_->host() + "/hello", "/hello", ""}) {
    EXPECT_EQ(http_.Get(url), std::nullopt) << url;
  }
  // Asked separately so that the last log line belongs to this request. It shows that the protocol
  // was refused, not that the connection failed.
  EXPECT_EQ(http_.Get(Url("/to?url=ftp://127.0.0.1:1/")), std::nullopt);
  EXPECT_THAT(http_.log.lines.back(), HasSubstr("Unsupported protocol"));
}

TEST_F(CurlHttpTest, RefusesACertificateThatNobodyVouchesFor) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Subject and issuer are the same and the certificate is signed with its own key. It names the
  // host and is valid from a minute ago until an hour from now, which leaves the unknown issuer as
  // the reason to refuse it.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer impostor(certificate.get(), key.get());
  impostor.Get("/", [](const Request&, Response& response) { response.body = "trust me"; });
  const Serving serving(impostor);

  EXPECT_EQ(http_.Get("https://" + serving.host() + "/"), std::nullopt);
  EXPECT_THAT(http_.log.lines, Contains(HasSubstr("certificate")));
}

TEST_F(CurlHttpTest, AnAnswerMayEndOtherOwnersAndAskAgain) {
  auto doomed = std::make_unique<Lifetime>();
  std::vector<std::string> calls;
  http_.client.Get("", *doomed, [&](const Http::Answer&) {
    calls.emplace_back("first");
    // Ends the owner of both pending requests from within the first one's callback. The second
    // callback must then never run, while the new request belongs to another owner and is still
    // answered.
    doomed.reset();
    http_.client.Get(Url("/hello"), http_.lifetime, [&](const Http::Answer& answer) { calls.push_back(*answer); });
  });
  http_.client.Get("", *doomed, [&](const Http::Answer&) { calls.emplace_back("orphan"); });
  // Even a request that is bound to fail does not call back from within Get().
  EXPECT_TRUE(calls.empty());
  http_.Settle();
  EXPECT_THAT(calls, testing::ElementsAre("first", "hello"));
}

// "/dead" answers only after the test, so any waiting here would hang it.
TEST_F(CurlHttpTest, ASilentServerHoldsUpNeitherOtherRequestsNorTheExit) {
  // An hour of allowed silence rules out that a timeout ends the "/dead" request during the test.
  RealHttp patient({.silence_seconds = 3600});
  patient.client.Get(Url("/dead"), patient.lifetime, [](const Http::Answer&) { ADD_FAILURE(); });
  patient.client.Get(Url("/hello"), patient.lifetime, patient.Keep());
  while (patient.last_answer != "hello") patient.client.Poll();
  // The silent request is still pending here, so leaving the scope also tests that the client can
  // be destroyed without waiting for it.
  EXPECT_FALSE(patient.client.idle());
}

}  // namespace
}  // namespace torvane
