// IDEA throughput of our cipher beside Crypto++'s and Botan's, on the body sizes the
// game sends: 4 KiB with the key already scheduled, 1 KiB with the key schedule
// in every iteration (each new session key is scheduled before its first body),
// and the whole round of a login-sized message.
#include <benchmark/benchmark.h>
#include <botan/block_cipher.h>
#include <cryptopp/idea.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "Protocol.pb.h"
#include "net/CIdea.h"
#include "net/MessageEnvelope.h"

namespace {

// Puts a session key in force in our cipher and returns its 16 bytes, so that the
// other libraries can be keyed identically.
std::vector<unsigned char> sessionKey() {
  // The cipher is a shared singleton, so this replaces the key for whatever uses it next. Both
  // halves are set before setKey(), which puts them in force.
  CIdea* idea = CIdea::getInstance();
  idea->setClientKey();
  // Read from the lowest byte up, this number is 0x50, 0x51 and so on to 0x57, the same eight
  // bytes the loop below writes into server.
  idea->setServerKey(static_cast<int64_t>(0x5756555453525150LL));
  idea->setKey();
  unsigned char client[8], server[8], key[16];
  // Made unsigned so that the shifts below bring in zeros even when the client key is negative.
  const uint64_t clientBits = static_cast<uint64_t>(idea->getClientKeyLong());
  for (int i = 0; i < 8; ++i) {
    // Lowest byte first: a client key of 0x0102 gives client[0] = 0x02, client[1] = 0x01 and zeros
    // after that.
    client[i] = static_cast<unsigned char>(clientBits >> (8 * i));
    server[i] = static_cast<unsigned char>(0x50 + i);
  }
  // Derives the 16 bytes separately from the cipher's own state; requireBitExact() shows that they
  // match what setKey() put in force, since the other libraries are keyed with them.
  CIdea::generateFinalKey(client, 8, server, 8, key);
  return std::vector<unsigned char>(key, key + 16);
}

std::vector<unsigned char> body(size_t size) {
  std::vector<unsigned char> bytes(size);
  // A repeatable pattern cut to one byte: 7, 138, then 269 - 256 = 13. As 131 is odd, all 256
  // values occur before the pattern repeats.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(i * 131 + 7);
  return bytes;
}

// Benchmarks mean nothing unless all three produce the same bytes.
void requireBitExact() {
  // Keys all three implementations alike, compares their output for 4096 bytes, and deciphers our
  // own output back to the plain text. A difference ends the program, so no figures are reported
  // for ciphers that disagree.
  const auto key = sessionKey();
  const auto plain = body(4096);
  std::vector<unsigned char> ours(plain.size()), cryptopp(plain.size()), botan(plain.size());
  CIdea::getInstance()->cipher_data(plain.data(), ours.data(), static_cast<int>(plain.size()));
  CryptoPP::IDEA::Encryption enc(key.data(), key.size());
  // With no xor input and no flags, each 8-byte block is enciphered on its own, without chaining,
  // which is also what Botan's encrypt_n does.
  enc.AdvancedProcessBlocks(plain.data(), nullptr, cryptopp.data(), plain.size(), 0);
  auto cipher = Botan::BlockCipher::create_or_throw("IDEA");
  cipher->set_key(key.data(), key.size());
  // Botan counts in blocks, not bytes: 4096 / 8 = 512.
  cipher->encrypt_n(plain.data(), botan.data(), plain.size() / 8);
  std::vector<unsigned char> back(plain.size());
  CIdea::getInstance()->decipher_data(ours.data(), back.data(), static_cast<int>(plain.size()));
  if (ours != cryptopp || ours != botan || back != plain) {
    std::fprintf(stderr, "IDEA outputs differ between implementations\n");
    std::exit(1);
  }
}

void setThroughput(benchmark::State& state, size_t size) {
  // Call this after the timed loop, when the iteration count is final: 1000 iterations of 4096
  // bytes count as 4,096,000 bytes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}

// ---- ours ---------------------------------------------------------------------
void Ours_Encipher(benchmark::State& state) {
  const size_t size = static_cast<size_t>(state.range(0));
  // Called for its effect on the shared cipher; the returned bytes are only needed by the other
  // libraries.
  sessionKey();
  const auto plain = body(size);
  std::vector<unsigned char> out(size);
  for (auto _ : state) {
    CIdea::getInstance()->cipher_data(plain.data(), out.data(), static_cast<int>(size));
    // Makes the output buffer count as used, so the compiler cannot drop the work as having no
    // effect.
    benchmark::DoNotOptimize(out.data());
  }
  setThroughput(state, size);
}

void Ours_Decipher(benchmark::State& state) {
  const size_t size = static_cast<size_t>(state.range(0));
  sessionKey();
  const auto plain = body(size);
  std::vector<unsigned char> out(size);
  for (auto _ : state) {
    // The input was never enciphered, so the output is meaningless, but every 8-byte block is
    // valid input to the decipherment and the result is not looked at here.
    CIdea::getInstance()->decipher_data(plain.data(), out.data(), static_cast<int>(size));
    benchmark::DoNotOptimize(out.data());
  }
  setThroughput(state, size);
}

void Ours_EncipherWithKeySchedule(benchmark::State& state) {
  const size_t size = static_cast<size_t>(state.range(0));
  sessionKey();
  CIdea* idea = CIdea::getInstance();
  const auto plain = body(size);
  std::vector<unsigned char> out(size);
  for (auto _ : state) {
    // Inside the loop so that its cost is timed; the client and server halves stay as sessionKey()
    // left them, and the resulting key is the same every time.
    idea->setKey();
    idea->cipher_data(plain.data(), out.data(), static_cast<int>(size));
    benchmark::DoNotOptimize(out.data());
  }
  setThroughput(state, size);
}

void Ours_DecipherWithKeySchedule(benchmark::State& state) {
  const size_t size = static_cast<size_t>(state.range(0));
  sessionKey();
  CIdea* idea = CIdea::getInstance();
  const auto plain = body(size);
  std::vector<unsigned char> out(size);
  for (auto _ : state) {
    idea->setKey();
    idea->decipher_data(plain.data(), out.data(), static_cast<int>(size));
    benchmark::DoNotOptimize(out.data());
  }
  setThroughput(state, size);
}

// ---- Crypto++ -----------------------------------------------------------------
template <class Direction>
void CryptoPP_Run(benchmark::State& state, bool scheduleEachTime) {
  // Direction is Crypto++'s Encryption or Decryption type, each with its own key schedule, so the
  // choice is made at compile time and adds no branch to the loop.
  const size_t size = static_cast<size_t>(state.range(0));
  const auto key = sessionKey();
  const auto plain = body(size);
  std::vector<unsigned char> out(size);
  // The constructor already schedules the key, so without scheduleEachTime the loop times the
  // block processing alone.
  Direction cipher(key.data(), key.size());
  for (auto _ : state) {
    if (scheduleEachTime) cipher.SetKey(key.data(), key.size());
    cipher.AdvancedProcessBlocks(plain.data(), nullptr, out.data(), size, 0);
    benchmark::DoNotOptimize(out.data());
  }
  setThroughput(state, size);
}
void CryptoPP_Encipher(benchmark::State& s) { CryptoPP_Run<CryptoPP::IDEA::Encryption>(s, false); }
void CryptoPP_Decipher(benchmark::State& s) { CryptoPP_Run<CryptoPP::IDEA::Decryption>(s, false); }
void CryptoPP_EncipherWithKeySchedule(benchmark::State& s) {
  CryptoPP_Run<CryptoPP::IDEA::Encryption>(s, true);
}
void CryptoPP_DecipherWithKeySchedule(benchmark::State& s) {
  CryptoPP_Run<CryptoPP::IDEA::Decryption>(s, true);
}

// ---- Botan --------------------------------------------------------------------
void Botan_Run(benchmark::State& state, bool decipher, bool scheduleEachTime) {
  const size_t size = static_cast<size_t>(state.range(0));
  const auto key = sessionKey();
  const auto plain = body(size);
  std::vector<unsigned char> out(size);
  // One Botan object serves both directions, so decipher picks the call at run time instead of a
  // type.
  auto cipher = Botan::BlockCipher::create_or_throw("IDEA");
  cipher->set_key(key.data(), key.size());
  for (auto _ : state) {
    if (scheduleEachTime) cipher->set_key(key.data(), key.size());
    if (decipher) {
      // The length goes in as whole blocks, 512 for 4096 bytes and 128 for 1024; a size that is
      // not a multiple of 8 would lose its tail.
      cipher->decrypt_n(plain.data(), out.data(), size / 8);
    } else {
      cipher->encrypt_n(plain.data(), out.data(), size / 8);
    }
    benchmark::DoNotOptimize(out.data());
  }
  setThroughput(state, size);
}
void Botan_Encipher(benchmark::State& s) { Botan_Run(s, false, false); }
void Botan_Decipher(benchmark::State& s) { Botan_Run(s, true, false); }
void Botan_EncipherWithKeySchedule(benchmark::State& s) { Botan_Run(s, false, true); }
void Botan_DecipherWithKeySchedule(benchmark::State& s) { Botan_Run(s, true, true); }

// ---- a login-sized round: serialise, pad, encipher, decipher, parse -------------
LoginResponse loginAnswer() {
  // Fixed values throughout, so each run serialises the same message: 13 shop items, a user with 8
  // owned items, one notice and a server key.
  LoginResponse answer;
  for (int i = 1; i <= 13; ++i) {
    Item* item = answer.add_itemspve();
    item->set_itemid(i);
    item->set_itemprice(100 * i);
    item->set_itemname("item name");
    item->set_itemdesc("a description of what the item does in a game");
    item->set_itemtype(i % 3);
  }
  UserInfo* info = answer.mutable_userinfo();
  info->set_sign("signature line");
  info->set_gold(123456);
  info->set_diamond(321);
  // The one is widened before the shift, because shifting a plain int by 40 is undefined; the
  // result does not fit in 32 bits.
  info->set_userid(int64_t{1} << 40);
  info->set_logintime(1700000000123LL);
  info->set_nickname("player");
  for (int i = 1; i <= 8; ++i) {
    UserItem* owned = info->add_useritems();
    owned->set_itemid(i);
    owned->set_itemcount(i * 2);
  }
  answer.add_content("daily notice text");
  answer.set_serverkey(0x0102030405060708LL);
  return answer;
}

void Ours_LoginExchange(benchmark::State& state) {
  sessionKey();
  const LoginResponse answer = loginAnswer();
  size_t bytes = 0;
  for (auto _ : state) {
    // Sealing yields the body together with its padding, and open() needs both, along with the
    // same key, to recover the message.
    const MessageEnvelope::Sealed sealed = MessageEnvelope::seal(answer, CIdea::getInstance()->keyInForce());
    LoginResponse parsed;
    MessageEnvelope::open(sealed.body.data(), sealed.body.size(), sealed.padding, parsed,
                          CIdea::getInstance()->keyInForce());
    benchmark::DoNotOptimize(parsed.serverkey());
    // The size of the sealed body, not of the bare message; the value from the last iteration
    // feeds the throughput below.
    bytes = sealed.body.size();
  }
  state.counters["body_bytes"] = static_cast<double>(bytes);
  setThroughput(state, bytes);
}

}  // namespace

// The sizes here are multiples of IDEA's 8-byte block, as the block counts above require.
// Registration order is run order, which puts the three libraries next to each other for each
// case.
BENCHMARK(Ours_Encipher)->Arg(4096);
BENCHMARK(CryptoPP_Encipher)->Arg(4096);
BENCHMARK(Botan_Encipher)->Arg(4096);
BENCHMARK(Ours_Decipher)->Arg(4096);
BENCHMARK(CryptoPP_Decipher)->Arg(4096);
BENCHMARK(Botan_Decipher)->Arg(4096);
BENCHMARK(Ours_EncipherWithKeySchedule)->Arg(1024);
BENCHMARK(CryptoPP_EncipherWithKeySchedule)->Arg(1024);
BENCHMARK(Botan_EncipherWithKeySchedule)->Arg(1024);
BENCHMARK(Ours_DecipherWithKeySchedule)->Arg(1024);
BENCHMARK(CryptoPP_DecipherWithKeySchedule)->Arg(1024);
BENCHMARK(Botan_DecipherWithKeySchedule)->Arg(1024);
BENCHMARK(Ours_LoginExchange);

// Written out instead of using BENCHMARK_MAIN so that the comparison runs before any benchmark.
// Initialize() removes the flags it knows from argv, so whatever remains is reported as
// unrecognised and ends the run with 1.
int main(int argc, char** argv) {
  requireBitExact();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
