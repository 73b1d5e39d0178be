/*
 * Serves and sends framed messages over HTTP: the handler copies the request body into bytes, lets
 * Answer decode them and returns the framed reply. Start binds before its thread begins, so Port()
 * is valid once it returns true, and Put is the blocking client side of the same exchange. Of the
 * fixture's state Answer reads only the two values set at construction.
 */
#include "tests/online/ProtocolLoopback.h"

#include <httplib.h>

#include <chrono>

#include "src/save/CustomBinaryReader.h"
#include "src/save/ProtocolBuffer.h"
#include "src/save/ProtocolMessages.h"

namespace {

// The frame of a reply, built without the main thread's shared frame buffer (this is the server's
// thread).
template <class Reply>
std::vector<uint8_t> FrameOf(Reply& reply) {
  // The body is written to its own vector first, because its size stands in the header ahead of
  // it.
  std::vector<uint8_t> body;
  CustomBinaryWriter bodyWriter(body);
  reply.WriteToStream(bodyWriter);
  std::vector<uint8_t> frame;
  CustomBinaryWriter writer(frame);
  writer.Write(ProtocolBuffer::MSG_HEADER_TAG);
  writer.Write(reply.GetMsgType());
  writer.WriteCount(body.size(), "body");
  writer.WriteBytes(body.data(), body.size());
  return frame;
}

}  // namespace

ProtocolLoopback::ProtocolLoopback(uint64_t serverTime, uint64_t userRawId)
    : serverTime_(serverTime), userRawId_(userRawId) {}

ProtocolLoopback::~ProtocolLoopback() { Stop(); }

bool ProtocolLoopback::Start() {
  server_ = std::make_unique<httplib::Server>();
  server_->Put("/", [this](const httplib::Request& request, httplib::Response& response) {
    const std::vector<uint8_t> body(request.body.begin(), request.body.end());
    const std::vector<uint8_t> answer = Answer(body);
    response.set_content(std::string(answer.begin(), answer.end()), "application/octet-stream");
  });
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) return false;
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop before the loop runs would be lost: wait for it.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void ProtocolLoopback::Stop() {
  // The order matters: stop() ends the listening loop, join() waits until the thread has left the
  // server, and only then is the server destroyed. The two checks let a second Stop, or one
  // without a Start, pass through.
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

std::vector<uint8_t> ProtocolLoopback::Answer(const std::vector<uint8_t>& request) const {
  try {
    CustomBinaryReader reader(request);
    const uint8_t tag = reader.ReadByte();
    const uint16_t type = reader.ReadUInt16();
    const uint16_t length = reader.ReadUInt16();
    // The header takes 1 + 2 + 2 = 5 bytes, so a 25-byte request must announce a length of 20.
    if (tag == ProtocolBuffer::MSG_HEADER_TAG && type == MessageType::MSG_REQ_USER_LOGIN &&
        length == reader.Remaining()) {
      CUserLoginPacket login;
      login.ReadFromStream(reader);
      // Bytes left over after the packet's fields make the frame invalid too, even with a matching
      // length.
      if (reader.Remaining() == 0) {
        CRespUserLoginPacket reply;
        CTimestampItem now;
        now.m_i64Timestamp = serverTime_;
        reply.m_arrayTimestampData.push_back(now);
        reply.m_nUserRawId = userRawId_;
        reply.m_strUserAccessToken = login.m_strAccessToken();
        return FrameOf(reply);
      }
    }
  } catch (const EndOfStreamError&) {
  }
  // Reached by a failed check above and by a read past the end, whose exception ends in the empty
  // catch.
  CCommonRespMsg invalid;
  invalid.m_nStatusCode = CCommonRespMsg::MSG_ARG_INVALID;
  return FrameOf(invalid);
}

std::vector<uint8_t> ProtocolLoopback::Put(const std::vector<uint8_t>& frame) const {
  httplib::Client client("127.0.0.1", port_);
  client.set_connection_timeout(5);
  client.set_read_timeout(5);
  auto result = client.Put("/", std::string(frame.begin(), frame.end()), "application/octet-stream");
  // A failed connection, a time-out and a status other than 200 all look the same to the caller.
  if (!result || result->status != 200) return {};
  return std::vector<uint8_t>(result->body.begin(), result->body.end());
}
