/*
 * Runs HTTP requests over curl's multi interface without blocking the caller. Start configures a
 * transfer and queues it, and nothing moves until Poll is called: that drives curl, gathers the
 * finished transfers and hands each answer to its handler through the dispatcher. A failure, even
 * of a URL refused at once, takes the same path, so a handler never runs inside Get or PostForm. A
 * handler whose owner is gone is not called.
 */
#include "platform/curl/curl_http.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/dispatcher.h"
#include "platform/log.h"

namespace torvane {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kConnectionsPerHost = 6;

}  // namespace

// Curl keeps this object's address as the write context, so it must not move once set up; a list
// node stays put, even when spliced.
struct CurlHttp::Transfer {
  // Returning less than was offered makes curl abort the transfer.
  static std::size_t Receive(const char* bytes, std::size_t /*always_one*/, std::size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    // With a limit of 10 and 8 bytes held, 2 more fit and 3 end the transfer.
    if (transfer.body.size() + count > transfer.max_body_bytes) return 0;
    transfer.body.append(bytes, count);
    return count;
  }

  std::string url;
  Owner owner;
  Handler handler;
  std::size_t max_body_bytes;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
  std::string body;
  // Empty while the transfer runs; Poll takes a set result as the end.
  std::optional<CURLcode> result;
};

CurlHttp::CurlHttp(Dispatcher& dispatcher, Log& log, HttpLimits limits)
    : dispatcher_(dispatcher), log_(log), limits_(limits) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
  // A header without a value stops curl from adding its own.
  for (const char* header : {"Accept:", "Expect:"}) headers_ = curl_slist_append(headers_, header);
}

CurlHttp::~CurlHttp() {
  // The easy handles leave the multi handle before they are freed, and the header list outlives
  // them because they point to it.
  for (const Transfer& transfer : transfers_) curl_multi_remove_handle(multi_, transfer.easy.get());
  transfers_.clear();
  curl_multi_cleanup(multi_);
  curl_slist_free_all(headers_);
  curl_global_cleanup();
}

void CurlHttp::Get(const std::string& url, Owner owner, Handler handler) {
  Start(url, std::move(owner), std::move(handler));
}

void CurlHttp::PostForm(const std::string& url, const std::vector<FormField>& form, Owner owner, Handler handler) {
  CURL* easy = Start(url, std::move(owner), std::move(handler));
  // Curl copies the encoded form, which is a temporary, and reads it only once Poll drives the
  // transfer, so setting it after Start is in time.
  curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, EncodeForm(form).c_str());
}

void CurlHttp::Poll() {
  if (idle()) return;
  CollectResults();

  // Handlers may make new requests, so the ended ones leave the list first.
  std::list<Transfer> ended;
  for (auto next = transfers_.begin(); next != transfers_.end();) {
    const auto transfer = next++;
    if (transfer->result) ended.splice(ended.end(), transfers_, transfer);
  }
  for (Transfer& transfer : ended) {
    const Answer answer = TakeAnswer(transfer);
    // The owner is asked just before each call, since an earlier handler may have ended it.
    if (transfer.handler && transfer.owner.IsAlive()) dispatcher_.Run(transfer.handler, answer);
  }
}

bool CurlHttp::idle() const { return transfers_.empty(); }

CURL* CurlHttp::Start(const std::string& url, Owner owner, Handler handler) {
  Transfer& transfer = transfers_.emplace_back(Transfer{
      .url = url, .owner = std::move(owner), .handler = std::move(handler), .max_body_bytes = limits_.max_body_bytes});
  CURL* easy = transfer.easy.get();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  // Otherwise a redirected post would turn into a GET, whose success says nothing about the form.
  curl_easy_setopt(easy, CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, limits_.connect_seconds);
  // Ends a transfer that averages under one byte a second for the time set below; a slow one goes
  // on.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limits_.silence_seconds);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name lookup to give up.
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  if (url.starts_with("http://127.0.0.1:")) curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1");

  if (!IsWebAddress(url)) {
    // Curl never reports a transfer that it was not given, so the result is set here for Poll to
    // find.
    transfer.result = CURLE_URL_MALFORMAT;
  } else if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
    transfer.result = CURLE_FAILED_INIT;
  }
  return easy;
}

void CurlHttp::CollectResults() {
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    const auto transfer = std::ranges::find(transfers_, message->easy_handle, [](auto& t) { return t.easy.get(); });
    // Read before the removal, after which the message is no longer valid.
    transfer->result = message->data.result;
    curl_multi_remove_handle(multi_, transfer->easy.get());
  }
}

Http::Answer CurlHttp::TakeAnswer(Transfer& transfer) {
  long status = 0;
  curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
  const CURLcode result = transfer.result.value_or(CURLE_FAILED_INIT);
  // Status 204 counts as success and 304 does not. The body is moved out, so an answer can be
  // taken only once.
  if (result == CURLE_OK && status / 100 == 2) return std::move(transfer.body);
  log_.Write(fmt::format("request to {} failed: {}", transfer.url,
                         result == CURLE_OK ? fmt::format("status {}", status) : curl_easy_strerror(result)));
  return std::nullopt;
}

}  // namespace torvane
