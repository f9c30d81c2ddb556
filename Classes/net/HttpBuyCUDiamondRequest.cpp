#include "net/HttpBuyCUDiamondRequest.h"

#include "Protocol.pb.h"
#include "account/NetData.h"
#include "config/TextLoader.h"
#include "engine/base/Log.h"
#include "net/HttpRequestSupport.h"

void HttpBuyCUDiamondRequest::onHttpRequest(engine::Ref* target, HttpHandler handler) {
  NetData* device = NetData::shareNetData();
  BuyCUDiamondRequest message;
  message.set_vgid(packId_);
  message.set_userid(HttpRequestSupport::userId());
  message.set_versionnumber(TextLoader::shareTextLoader()->getString("game_version"));
  message.set_ip(device->ip);
  message.set_mac(device->mac);
  message.set_imei(device->imei);
  engine::log("ip: %s", device->ip.c_str());
  engine::log("mac: %s", device->mac.c_str());
  engine::log("imei: %s", device->imei.c_str());
  sendHttpRequest(kAction, &message, target, handler);
}

void HttpBuyCUDiamondRequest::onHttpResponse(engine::HttpClient* client, engine::HttpResponse* response) {
  (void)client;
  (void)response;
}
