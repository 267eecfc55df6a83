/*
 * Encodes form fields and checks web addresses with libcurl's helpers, without sending anything.
 */
#include "platform/http.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>

namespace torvane {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

std::string Escape(const std::string& text) {
  const CurlText escaped(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

}  // namespace

std::string EncodeForm(const std::vector<FormField>& form) {
  std::string encoded;
  for (const FormField& field : form) {
    // Each field adds at least its '=', so the text is empty only before the first one. The fields
    // a = "x y" and b = "1" give "a=x%20y&b=1".
    if (!encoded.empty()) encoded += '&';
    encoded += Escape(field.name) + '=' + Escape(field.value);
  }
  return encoded;
}

bool IsWebAddress(std::string_view url) {
  const auto begins_with = [url](std::string_view scheme) {
    // The size check keeps the comparison inside the view and demands something after the scheme.
    // Case is ignored.
    return url.size() > scheme.size() && curl_strnequal(url.data(), scheme.data(), scheme.size()) != 0;
  };
  if (!begins_with("http://") && !begins_with("https://")) return false;
  // This also refuses a zero byte, at which c_str() below would end and leave the rest unchecked.
  if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) return false;
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
  return curl_url_set(parts.get(), CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK;
}

}  // namespace torvane
