// One opening argument of a panel: null, bool, int, float, text, callback, record pointer or a
// list of arguments. Screens test the kind they expect and read it.
#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

class UIArg {
 public:
  using List = std::vector<UIArg>;
  using Callback = std::function<void()>;
  // A pointer to a record owned elsewhere, with its type so a wrong cast reads as none.
  struct Record {
    void* object = nullptr;
    std::type_index type = std::type_index(typeid(void));
  };

  UIArg() = default;
  UIArg(std::nullptr_t) {}
  // Exactly bool: pointers and lambdas must not turn into bool silently.
  template <class B, std::enable_if_t<std::is_same_v<B, bool>, int> = 0>
  UIArg(B value) : value_(value) {}
  UIArg(int value) : value_(value) {}
  UIArg(float value) : value_(value) {}
  UIArg(double value) : value_(static_cast<float>(value)) {}
  UIArg(const char* text) : value_(std::string(text ? text : "")) {}
  UIArg(std::string text) : value_(std::move(text)) {}
  UIArg(Callback callback) : value_(std::move(callback)) {}
  template <class F,
            std::enable_if_t<std::is_invocable_r_v<void, F&> && !std::is_pointer_v<F> &&
                                 !std::is_same_v<std::decay_t<F>, Callback> && !std::is_same_v<std::decay_t<F>, UIArg>,
                             int> = 0>
  UIArg(F callback) : value_(Callback(std::move(callback))) {}
  template <class T, std::enable_if_t<!std::is_same_v<std::remove_cv_t<T>, char>, int> = 0>
  UIArg(T* record)
      : value_(Record{const_cast<std::remove_cv_t<T>*>(record), std::type_index(typeid(std::remove_cv_t<T>))}) {
    if (!record) value_ = std::monostate{};
  }
  UIArg(List list) : value_(std::move(list)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  // T is one of bool, int, float, std::string, Callback, List.
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(value_);
  }
  // The value, or T's default when the argument holds another kind.
  template <class T>
  T Get() const {
    if (const T* held = std::get_if<T>(&value_)) return *held;
    return T{};
  }
  template <class T>
  bool IsRecord() const {
    const Record* held = std::get_if<Record>(&value_);
    return held && held->type == std::type_index(typeid(T));
  }
  // The record as T, or null when it is none or of another type.
  template <class T>
  T* GetRecord() const {
    return IsRecord<T>() ? static_cast<T*>(std::get<Record>(value_).object) : nullptr;
  }
  // Runs the callback when the argument holds one that is set.
  void Invoke() const {
    if (const Callback* held = std::get_if<Callback>(&value_); held && *held) (*held)();
  }

 private:
  std::variant<std::monostate, bool, int, float, std::string, Callback, Record, List> value_;
};

using UIArgs = std::vector<UIArg>;
