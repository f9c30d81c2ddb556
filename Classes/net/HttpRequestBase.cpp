#include "net/HttpRequestBase.h"

#include <vector>

#include "account/UserData.h"
#include "app/ChannelName.h"
#include "config/TextLoader.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "net/CIdea.h"
#include "net/DeploySettings.h"
#include "net/IdeaBlockCipher.h"
#include "net/MessageEnvelope.h"
#include "net/TransportTexts.h"

void HttpRequestBase::onHttpRequest(engine::Ref*, HttpHandler) {}

void HttpRequestBase::onHttpResponse(engine::HttpClient*, engine::HttpResponse*) {}

std::string HttpRequestBase::getBaseUrl() {
  std::string base = DeploySettings::shareDeploySettings()->getString(kBaseUrlSetting);
  if (base.empty()) {
    engine::log("transport: setting \"%s\" of \"%s\" is missing; requests cannot reach the server",
                kBaseUrlSetting, DeploySettings::kFileName);
    return base;
  }
  if (base.back() != '/') base += '/';
  return base;
}

void HttpRequestBase::applyTrustedAuthority() {
  // A private server may use its own authority; the file must sit inside the
  // package or the writable folder, like every path that comes from a setting.
  std::string name = DeploySettings::shareDeploySettings()->getString(kCaFileSetting);
  if (name.empty()) return;
  std::string full = engine::FileUtils::getInstance()->fullPathForFilename(name);
  if (full.empty()) {
    engine::log("transport: setting \"%s\" names no readable file; using the system's authorities",
                kCaFileSetting);
    return;
  }
  engine::HttpClient::getInstance()->setCaFile(full);
}

void HttpRequestBase::sendHttpRequest(const std::string& action, const google::protobuf::MessageLite* message,
                                      engine::Ref* target, HttpHandler handler) {
  engine::HttpRequest* request = engine::HttpRequest::create();
  const std::string base = getBaseUrl();
  // Without a server address there is nowhere to send to; an empty URL makes
  // the client fail the request, so the handler still shows the failure text.
  if (base.empty()) engine::log("transport: \"%s\" not sent: no server address", action.c_str());
  request->setUrl(base.empty() ? std::string() : base + action + ".action");
  request->setRequestType(engine::HttpRequest::Type::POST);

  std::vector<std::string> headers = {
      "versionid:" + std::to_string(getVersionID()),
      "versionnumber:" + TextLoader::shareTextLoader()->getString("game_version"),
      "weiboid:" + std::to_string(UserData::shareUserData()->getUserId32()),
      "Content-Type: application/octet-stream",
      // No continue-before-body round trip.
      "Expect: ",
  };
  if (target && handler) request->setResponseCallback(engine::HttpRequest::ResponseCallback(target, handler));

  if (message) {
    engine::log("SerializeToString start..");
    MessageEnvelope::Sealed sealed = MessageEnvelope::seal(*message, CIdea::getInstance()->keyInForce());
    engine::log("SerializeToString finish");
    if (!sealed.enciphered) {
      // Nothing may leave unenciphered. Without a URL the client fails the
      // request, so the handler still runs and shows the connection-failure text.
      engine::log("transport: \"%s\" not sent: no cipher key", action.c_str());
      request->setUrl("");
    }
    headers.push_back("coversize:" + std::to_string(sealed.padding));
    headers.push_back("Content-Length: " + std::to_string(sealed.body.size()));
    if (sealed.body.empty()) {
      request->setRequestType(engine::HttpRequest::Type::POST_NO_BODY);
    } else {
      request->setRequestData(sealed.body.data(), sealed.body.size());
    }
  } else {
    request->setRequestType(engine::HttpRequest::Type::POST_NO_BODY);
  }
  request->setHeaders(headers);
  applyTrustedAuthority();
  // The client holds its own reference; the autorelease pool drops this one.
  engine::HttpClient::getInstance()->send(request);
}

bool HttpRequestBase::readHttpResponse(google::protobuf::MessageLite* message,
                                       engine::HttpResponse* response) {
  if (!response) {
    errorText_ = TransportTexts::connectionFailure();
    return false;
  }
  engine::HttpRequest* request = response->getHttpRequest();
  if (request && !request->getTag().empty()) engine::log("%s completed", request->getTag().c_str());
  engine::log("response code: %d", static_cast<int>(response->getResponseCode()));
  if (!response->isSucceed()) {
    engine::log("response failed");
    engine::log("error buffer: %s", response->getErrorBuffer().c_str());
    errorText_ = TransportTexts::connectionFailure();
    return false;
  }
  const std::vector<char>& body = response->getResponseData();
  // Answers are whole cipher blocks; anything else is cut off or not ours, and
  // deciphering it would give garbage that may still parse.
  constexpr std::size_t kBlock = IdeaBlockCipher::kBlockSize;
  if (body.size() % kBlock != 0 || body.size() > kMaxAnswerBytes) {
    engine::log(
        "answer of %zu bytes is not a whole number of %zu-byte blocks up to %zu bytes; taken as failed",
        body.size(), kBlock, kMaxAnswerBytes);
    errorText_ = TransportTexts::connectionFailure();
    return false;
  }
  const std::vector<char>& header = response->getResponseHeader();
  const int padding = MessageEnvelope::paddingFromHeaders(std::string(header.begin(), header.end()));
  if (message)
    MessageEnvelope::open(body.data(), body.size(), padding, *message, CIdea::getInstance()->keyInForce());
  return true;
}
