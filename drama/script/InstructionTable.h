// One table of every instruction code: its member name, the family that builds its steps, and the
// record keys it reads with their JSON kind. The dispatchers' logs and the content checker share it.
#pragma once
#include <string_view>
#include <vector>

enum class InstructFamily { Universal, Story, Battle, None };

// The JSON kind a key must hold. NumberOrBoolean is only "Value".
enum class JsonKind { Number, NumberOrBoolean, Boolean, String, Array, Object };

struct InstructionKey {
  std::string_view key;
  JsonKind kind = JsonKind::Number;
  bool required = false;
};

struct InstructionInfo {
  int code = 0;
  std::string_view name;  // the kInstructType member, "kInstructTypeWait"
  InstructFamily family = InstructFamily::None;
  std::vector<InstructionKey> keys;  // the keys this instruction reads
};

// Every code, rising.
const std::vector<InstructionInfo>& InstructionTable();
// The row of a code; null for a code without a member (below 0, above 77, 17, 18).
const InstructionInfo* FindInstruction(int code);
