// Base of the long-lived plain services: one instance made on first use.
#pragma once
#include <memory>

template <class T>
class Singleton {
 public:
  // Main thread only; no lock.
  static T& Instance() {
    if (!_instance) _instance = std::make_unique<T>();
    return *_instance;
  }
  // The game never drops its services; tests start each case with a fresh one.
  static void ResetForTests() { _instance.reset(); }

 protected:
  Singleton() = default;

 private:
  inline static std::unique_ptr<T> _instance;
};
