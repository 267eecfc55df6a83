/*
 * Runs an HTTP server on this machine for the game's service, the social service and the site's
 * files. Host binds the port, tells the site its address, adds the routes and then serves on a
 * thread of its own. Requests first pass IsServed; operations then run through Respond, which
 * turns their result or exception into the answer. Handlers may run at once on several httplib
 * threads and share the same site, records and social service.
 */
#include "server/local_server.h"

#include <future>
#include <set>

#include <fmt/format.h>
#include <httplib.h>

#include "platform/json_answer.h"
#include "server/game_service.h"
#include "server/records.h"
#include "server/site.h"
#include "server/social_service.h"

namespace torvane {
namespace {

using httplib::Request;
using httplib::Response;
using nlohmann::json;

// Binding to this address keeps the server out of reach of other machines.
constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxBodyBytes = std::size_t{1} << 20;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

struct SocialOperation {
  const char* path;
  json (SocialService::*answer)(const Form&) const;
};

constexpr SocialOperation kSocialPosts[] = {
    {"/social/login", &SocialService::LogIn},
    {"/social/share", &SocialService::Share},
    {"/social/invite", &SocialService::Invite},
};

constexpr SocialOperation kSocialQueries[] = {
    {"/social/graph/me", &SocialService::Me},
    {"/social/graph/me/friends", &SocialService::Friends},
    {"/social/graph/me/invitable_friends", &SocialService::InvitableFriends},
};

// Read by hand because httplib refuses forms over 8 KB, and a full queue of statistics is five times that.
Form ReadForm(const Request& request, const httplib::ContentReader& read) {
  std::string body;
  // Returning false makes httplib stop reading, and read then reports failure. A body of exactly
  // 1,048,576 bytes still passes; one more byte does not.
  const auto append = [&body](const char* bytes, std::size_t count) {
    return body.append(bytes, count).size() <= kMaxBodyBytes;
  };
  if (request.is_multipart_form_data() || !read(append)) throw BadRequest("expected a URL-encoded form");
  Form form;
  // This comes from httplib's internal namespace, so an update of the library may change or remove
  // it.
  httplib::detail::parse_query_text(body, form);
  return form;
}

// Calls `answer` inside the try block, so reading the form, the operation and dump() are all
// covered. BadRequest gives 400 and any other standard exception 500, such as the one dump()
// throws for text that is not UTF-8.
void Respond(Response& response, const std::function<json()>& answer) {
  try {
    response.set_content(answer().dump(), "application/json");
  } catch (const std::exception& error) {
    response.status = dynamic_cast<const BadRequest*>(&error) ? kBadRequest : kServerError;
    response.set_content(error.what(), "text/plain");
  }
}

// Rewraps the error only to name the path in its message.
Records OpenRecords(const std::string& path) {
  try {
    return Records(path);
  } catch (const DatabaseError& error) {
    throw std::runtime_error(fmt::format("cannot open the database {}: {}", path, error.what()));
  }
}

}  // namespace

class LocalServer::Host {
 public:
  // The database is opened before the port is bound, so a bad path fails without taking the port.
  // The origin can be set only after Bind, since port 0 leaves the choice to the system, and
  // social_ is made after that.
  explicit Host(const ServerOptions& options)
      : site_(options.site_dir), records_(OpenRecords(options.db_file)), port_(Bind(options.port)) {
    site_.set_origin(url());
    social_.emplace(site_, records_);
    AddRoutes();
    // The wait below also ends when the thread finishes early, so a failed listen does not hang
    // the constructor.
    serving_ = std::async(std::launch::async, [this] { http_.listen_after_bind(); });
    // Stopping only works once it runs.
    while (!http_.is_running() && serving_.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) {
    }
  }

  // Makes listen_after_bind return; without it, the destructor of serving_ would wait forever.
  ~Host() { http_.stop(); }

  int port() const { return port_; }
  std::string url() const { return fmt::format("http://{}:{}", kLoopback, port_); }

 private:
  int Bind(int port) {
    // httplib's own socket options would let a second server share the port unnoticed.
    http_.set_socket_options([](socket_t socket) {
      const int yes = 1;
      // Lets a restarted server take its port again while old connections still linger.
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http_.set_tcp_nodelay(true);
    http_.set_keep_alive_max_count(1);  // An idle connection would hold a thread, and hold up the exit.
    // bind_to_any_port returns the port it got, but bind_to_port only whether it worked, hence the
    // -1.
    const int bound = port == 0 ? http_.bind_to_any_port(kLoopback) : http_.bind_to_port(kLoopback, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    return bound;
  }

  void AddRoutes() {
    http_.set_pre_routing_handler([this](const Request& request, Response& response) {
      if (IsServed(request)) return httplib::Server::HandlerResponse::Unhandled;
      response.status = kBadRequest;
      return httplib::Server::HandlerResponse::Handled;
    });
    for (const GameOperation& operation : GameOperations()) {
      // The operation is captured by value, because the handler outlives the loop.
      OnPost(operation.path, [this, operation](const Form& form) {
        return operation.answer(records_, ParseAnswer(Field(form, "data")));
      });
    }
    for (const SocialOperation& operation : kSocialPosts) {
      OnPost(operation.path,
             [this, operation](const Form& form) { return std::invoke(operation.answer, *social_, form); });
    }
    for (const SocialOperation& operation : kSocialQueries) {
      http_.Get(operation.path, [this, operation](const Request& request, Response& response) {
        Respond(response, [&] { return std::invoke(operation.answer, *social_, request.params); });
      });
    }
    // httplib tries routes in the order they were added, so this catch-all must come after the
    // other GET routes.
    http_.Get(".*", [this](const Request& request, Response& response) { ServeFile(request.path, response); });
  }

  // Left to itself, httplib reads a body of any size into memory before it finds that no route wants it, and copies an
  // answer once for each of the ranges asked for.
  bool IsServed(const Request& request) const {
    if (request.ranges.size() > 1) return false;
    // Any GET passes, and a POST only to a path added through OnPost. Other methods, HEAD among
    // them, get 400.
    return request.method == "POST" ? post_paths_.contains(request.path) : request.method == "GET";
  }

  // Every POST route must be added here: one given to http_ directly would be refused by IsServed.
  // The set is filled before serving starts and only read afterwards, so it needs no lock.
  void OnPost(const char* path, const std::function<json(const Form&)>& answer) {
    post_paths_.insert(path);
    http_.Post(path, [answer](const Request& request, Response& response, const httplib::ContentReader& read) {
      Respond(response, [&] { return answer(ReadForm(request, read)); });
    });
  }

  void ServeFile(const std::string& path, Response& response) const {
    if (const std::optional<SiteFile> file = site_.Find(path)) {
      response.set_content(file->content, file->content_type);
    } else {
      response.status = kNotFound;
    }
  }

  // Declared before port_, whose initializer already uses it in Bind.
  httplib::Server http_;
  std::set<std::string> post_paths_;
  Site site_;
  Records records_;
  int port_;
  std::optional<SocialService> social_;
  std::future<void> serving_;  // Last, so that its destructor waits for the requests before the rest goes.
};

// Returns once the server is running, so the url can be used at once.
LocalServer::LocalServer(const ServerOptions& options) : host_(std::make_unique<Host>(options)) {}

// Defined here because the unique_ptr can delete a Host only where that class is complete.
LocalServer::~LocalServer() = default;

int LocalServer::port() const { return host_->port(); }

std::string LocalServer::url() const { return host_->url(); }

}  // namespace torvane
