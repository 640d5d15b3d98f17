#pragma once
// Single instance of a plain class, made on first use under a lock; init() runs once it exists.
#include <memory>
#include <mutex>

template <class T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  // The instance, created (and initialised) on the first call.
  static T* getInstance() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!instance_) {
      instance_.reset(new T());
      instance_->init();
    }
    return instance_.get();
  }
  // Drops the instance (tests, shutdown); the next getInstance makes a new one.
  static void resetInstance() {
    std::lock_guard<std::mutex> lock(mutex_);
    instance_.reset();
  }

 protected:
  Singleton() = default;
  // Called once, right after the instance is made.
  virtual void init() {}

 private:
  static inline std::unique_ptr<T> instance_;
  static inline std::mutex mutex_;
};
