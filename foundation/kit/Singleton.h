// Base of the long-lived plain services: one instance made on first use. Every made instance is
// listed, so that the one test reset drops them all, whatever layer their class lives in.
#pragma once
#include <algorithm>
#include <cassert>
#include <functional>
#include <memory>
#include <vector>

// The plain singletons that stand, oldest first, as the functions that drop them.
class Singletons {
 public:
  using Drop = void (*)();
  // Lists a singleton as the newest one.
  static void Enlist(Drop drop) {
    std::vector<Drop>& list = Standing();
    std::erase(list, drop);
    list.push_back(drop);
  }
  // Drops every singleton, newest first, so a service may still use an older one as it goes; one
  // that a destructor brings back is dropped as well. Only the test reset calls this.
  static void DropAll() {
    std::vector<Drop>& list = Standing();
    while (!list.empty()) {
      Drop drop = list.back();
      list.pop_back();
      drop();
    }
  }
  static size_t Count() { return Standing().size(); }

 private:
  static std::vector<Drop>& Standing() {
    static std::vector<Drop> list;
    return list;
  }
};

template <class T>
class Singleton {
 public:
  // Main thread only; no lock.
  static T& Instance() {
    if (!_instance) {
      // Listed once made, after any singleton its constructor reached: it is dropped before them.
      std::unique_ptr<T> made = _makeNext ? _makeNext() : std::unique_ptr<T>(new T());
      _instance = std::move(made);
      Singletons::Enlist(&Drop);
    }
    return *_instance;
  }

  // Tests: the instance made next is built by `make` (a service over a fake source); called before
  // the first use, and forgotten by the test reset.
  static void MakeNextWith(std::function<std::unique_ptr<T>()> make) {
    assert(!_instance && "the instance is made already; set its maker right after the test reset");
    _makeNext = std::move(make);
    Singletons::Enlist(&Drop);
  }

 protected:
  Singleton() = default;

 private:
  static void Drop() {
    _makeNext = nullptr;
    _instance.reset();
  }

  inline static std::unique_ptr<T> _instance;
  inline static std::function<std::unique_ptr<T>()> _makeNext;
};
