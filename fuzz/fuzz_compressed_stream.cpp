// The compressed in-stream over any bytes, read by a sequence of operations
// the input chooses. Nothing is read past the end, a failed read sets the
// error flag for good and leaves the value and the position as they were
// (but a string's drop count, which the field's update takes as read), and
// what was read successfully, written again through the out-stream, reads
// back the same.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "qxCompressedStream.h"
#include "qxFuzz.h"

namespace {

enum Op : uint8_t { VAR32, VAR64, PRODUCT_ID, EXCHANGE, READ, CONSUME, COPY, ASSIGN, OP_COUNT };

struct Item {
  Op op;
  uint64_t number = 0;
  std::string text;
};

// Applies the items to a fresh reader of bytes; every read must succeed.
void ReadBack(const std::string& initial, const uint8_t* bytes, size_t size, const std::vector<Item>& items) {
  qxCompressedInStream in(bytes, size);
  in.SetInitialProductIDString(initial);
  for (const Item& item : items) {
    switch (item.op) {
      case VAR32: {
        uint32_t v = 0;
        QX_FUZZ_CHECK(in.ReadVariableLength(v) && v == item.number);
        break;
      }
      case VAR64: {
        uint64_t v = 0;
        QX_FUZZ_CHECK(in.ReadVariableLength(v) && v == item.number);
        break;
      }
      case PRODUCT_ID:
        QX_FUZZ_CHECK(in.GetProductIDString() == item.text);
        break;
      case EXCHANGE:
        QX_FUZZ_CHECK(in.GetExchange() == item.text);
        break;
      default: {
        std::string copy(item.text.size(), '\0');
        QX_FUZZ_CHECK(in.Read(copy.data(), copy.size()) && copy == item.text);
        break;
      }
    }
    QX_FUZZ_CHECK(!in.ErrorFlag());
  }
  QX_FUZZ_CHECK(in.Remaining() == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string initial = input.ConsumeRandomLengthString(16);
  const std::vector<uint8_t> ops = input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(0, 64));
  const std::vector<uint8_t> stream = input.ConsumeRemainingBytes<uint8_t>();

  auto in = std::make_unique<qxCompressedInStream>(stream.data(), stream.size(), !ops.empty() && ops[0] & 1);
  in->SetInitialProductIDString(initial);
  qxCompressedOutStream out;
  out.SetInitialProductIDString(initial);
  std::vector<Item> items;

  for (size_t k = 0; k < ops.size(); ++k) {
    const Op op = static_cast<Op>(ops[k] % OP_COUNT);
    const size_t length = ops[k] / OP_COUNT;
    const size_t remaining = in->Remaining();
    const bool errorBefore = in->ErrorFlag();
    bool ok = false;
    Item item{op, 0, std::string()};
    switch (op) {
      case VAR32: {
        uint32_t v = 0xABCDEF12u;
        ok = in->ReadVariableLength(v);
        if (ok) {
          item.number = v;
          QX_FUZZ_CHECK(out.WriteVariableLength(v));
        } else {
          QX_FUZZ_CHECK(v == 0xABCDEF12u);
        }
        break;
      }
      case VAR64: {
        uint64_t v = 0x0123456789ABCDEFull;
        ok = in->ReadVariableLength(v);
        if (ok) {
          item.number = v;
          QX_FUZZ_CHECK(out.WriteVariableLength(v));
        } else {
          QX_FUZZ_CHECK(v == 0x0123456789ABCDEFull);
        }
        break;
      }
      case PRODUCT_ID:
      case EXCHANGE: {
        item.text = op == PRODUCT_ID ? in->GetProductIDString() : in->GetExchange();
        ok = !in->ErrorFlag();
        if (ok) QX_FUZZ_CHECK(op == PRODUCT_ID ? out.WriteProductIDString(item.text) : out.WriteExchange(item.text));
        break;
      }
      case READ: {
        std::string bytes(length, '\x5A');
        ok = in->Read(bytes.data(), length);
        if (ok) {
          item.text = bytes;
          QX_FUZZ_CHECK(out.Write(bytes.data(), bytes.size()));
        } else {
          QX_FUZZ_CHECK(bytes == std::string(length, '\x5A'));
        }
        break;
      }
      case CONSUME: {
        const uint8_t* at = in->GetReadPtr();
        const uint8_t* got = in->Consume(length);
        // Nothing consumed from a stream over no bytes points nowhere.
        ok = !errorBefore && !in->ErrorFlag();
        QX_FUZZ_CHECK(errorBefore ? got == nullptr : ok == (got != nullptr || (length == 0 && at == nullptr)));
        if (ok) {
          QX_FUZZ_CHECK(got == at);
          item.op = READ;
          item.text.assign(reinterpret_cast<const char*>(got), length);
          QX_FUZZ_CHECK(out.Write(got, length));
        }
        break;
      }
      case COPY: {
        // A copy reads on from the same place with the same texts.
        auto copy = std::make_unique<qxCompressedInStream>(*in);
        QX_FUZZ_CHECK(copy->Remaining() == in->Remaining());
        copy->SetErrorFlag(in->ErrorFlag());
        in = std::move(copy);
        continue;
      }
      default: {
        qxCompressedInStream assigned(nullptr, 0);
        assigned = *in;
        QX_FUZZ_CHECK(assigned.Remaining() == in->Remaining() && assigned.ErrorFlag() == in->ErrorFlag());
        continue;
      }
    }
    if (ok) {
      QX_FUZZ_CHECK(!errorBefore && !in->ErrorFlag());
      QX_FUZZ_CHECK(in->Remaining() <= remaining);
      items.push_back(item);
    } else {
      QX_FUZZ_CHECK(in->ErrorFlag());
      // A string whose suffix runs past the end stays after its drop count
      // (the field's update is made with the count as read).
      QX_FUZZ_CHECK(op == PRODUCT_ID || op == EXCHANGE ? in->Remaining() <= remaining : in->Remaining() == remaining);
    }
  }
  QX_FUZZ_CHECK(!out.ErrorFlag());
  ReadBack(initial, out.Buffer(), out.Size(), items);
  return 0;
}
