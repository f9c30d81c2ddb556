/*
 * Pins down how the generated protobuf messages behave on the wire and after parsing. The tests
 * fill messages through their setters or write the bytes by hand, then compare the exact encoding
 * or the fields read back. A change of field number, type or packing in the schema that alters
 * these bytes would break agreement with a peer still using the old layout.
 */
#include <gtest/gtest.h>

#include <string>

#include "Protocol.pb.h"

namespace {

// Takes int because a value such as 0xAC would be a narrowing error in a list of char where char
// is signed.
std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

}  // namespace

TEST(ProtocolSchema, AbsentSubmessageReadsAsEmptyDefault) {
  LoginResponse sent;
  sent.set_serverkey(-2);
  LoginResponse got;
  ASSERT_TRUE(got.ParseFromString(sent.SerializeAsString()));
  EXPECT_EQ(got.serverkey(), -2);
  EXPECT_FALSE(got.has_userinfo());
  EXPECT_FALSE(got.has_error());
  // The getter of an absent submessage returns a default instance, not null, so calls can be
  // chained without a has_ check.
  EXPECT_EQ(got.userinfo().gold(), 0);
  EXPECT_EQ(got.userinfo().sign(), "");
  EXPECT_FALSE(got.userinfo().has_mission());
}

TEST(ProtocolSchema, WireEncodingOfScalars) {
  struct Case {
    const char* what;
    std::string encoded;
    std::string expected;
  };
  BuyItemRequest repeated;  // repeated int32 ItemId = 1, not packed: one tag per element
  // 300 needs two varint bytes: its low seven bits, 44, with the continuation bit give 0xAC, and
  // the rest gives 0x02.
  for (int id : {1, 2, 300}) repeated.add_itemid(id);
  UserItem negative;  // int32 -1 takes ten bytes, as a 64-bit two's complement varint
  negative.set_itemid(-1);
  NewGameRequest request;  // int64 UserId = 1, bool Pk = 5 (required)
  // Bit 33 lies beyond 32 bits: four bytes of 0x80 carry 28 zero bits, then 1 << 5 gives 0x20.
  request.set_userid(int64_t{1} << 33);
  request.set_pk(true);
  const Case cases[] = {
      {"unpacked repeated", repeated.SerializeAsString(), bytes({0x08, 0x01, 0x08, 0x02, 0x08, 0xAC, 0x02})},
      {"negative int32", negative.SerializeAsString(),
       bytes({0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})},
      {"int64 and bool", request.SerializeAsString(),
       bytes({0x08, 0x80, 0x80, 0x80, 0x80, 0x20, 0x28, 0x01})},
      {"empty message", GoldListRequest().SerializeAsString(), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.encoded, c.expected) << c.what;

  UserItem back;
  ASSERT_TRUE(back.ParseFromString(negative.SerializeAsString()));
  EXPECT_EQ(back.itemid(), -1);
}

TEST(ProtocolSchema, UnknownFieldNumbersAreSkipped) {
  // PreInviteResponse numbers its fields 1, 2 and 5; 3 (varint) and 4 (text) are not its own.
  const std::string wire =
      bytes({0x08, 0x07, 0x12, 0x01, 'a', 0x18, 0x63, 0x22, 0x02, 'z', 'z', 0x2A, 0x02, 'n', 'o'});
  // A tag is the field number times 8 plus the wire type, so 0x22 is field 4 with a length. The
  // wire type alone tells the parser how far to skip.
  PreInviteResponse got;
  ASSERT_TRUE(got.ParseFromString(wire));
  EXPECT_EQ(got.reward(), 7);
  ASSERT_EQ(got.invitedfriendplatformid_size(), 1);
  EXPECT_EQ(got.invitedfriendplatformid(0), "a");
  EXPECT_EQ(got.error(), "no");
}

TEST(ProtocolSchema, NestedEnumAndRequiredFields) {
  NewGameResponse answer;
  answer.set_errortype(NewGameResponse::ERROR_NO_PK_TIMES);
  EXPECT_FALSE(answer.IsInitialized());  // NBPetMoneyType and NBPetMoney are required
  answer.set_nbpetmoneytype(1);
  answer.set_nbpetmoney(50);
  // Must hold before serializing, since protobuf expects required fields to be set and parsing
  // fails without them.
  ASSERT_TRUE(answer.IsInitialized());
  NewGameResponse back;
  ASSERT_TRUE(back.ParseFromString(answer.SerializeAsString()));
  EXPECT_EQ(back.errortype(), NewGameResponse::ERROR_NO_PK_TIMES);
  EXPECT_EQ(NewGameResponse::ERROR_NONE, 0);
}
