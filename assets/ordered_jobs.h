#pragma once
// Independent jobs run on worker threads while the calling thread takes their results in list
// order: loading overlaps its CPU work and still prints, creates and reports in the same order.
// Jobs must not touch GL (only the thread that holds the context may).
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <future>
#include <stop_token>
#include <thread>
#include <vector>

// The CPUs this process may run on, at least 1.
unsigned workerThreadCount();
// Whether the calling thread is one of the workers: they keep process-wide settings (such as the
// image decoder's) to themselves.
bool onWorkerThread();
void markWorkerThread();

template <typename Result>
class OrderedJobs {
public:
    // job(i) for every i below count, on at most workerThreadCount() threads, in index order.
    OrderedJobs(std::size_t count, std::function<Result(std::size_t)> job)
        : job_(std::move(job)), promises_(count) {
        for (std::promise<Result>& promise : promises_) futures_.push_back(promise.get_future());
        const std::size_t threads = std::min<std::size_t>(workerThreadCount(), count);
        for (std::size_t t = 0; t < threads; ++t) {
            workers_.emplace_back([this](std::stop_token stop) { work(stop); });
        }
    }
    OrderedJobs(const OrderedJobs&) = delete;
    OrderedJobs& operator=(const OrderedJobs&) = delete;
    // Jobs not started by then are dropped; the running ones finish before the workers join.
    ~OrderedJobs() = default;

    // Waits for job i; each result can be taken once.
    Result take(std::size_t i) { return futures_[i].get(); }

private:
    void work(std::stop_token stop) {
        markWorkerThread();
        for (std::size_t i = next_++; i < promises_.size() && !stop.stop_requested(); i = next_++) {
            promises_[i].set_value(job_(i));
        }
    }

    std::function<Result(std::size_t)> job_;
    std::vector<std::promise<Result>> promises_;
    std::vector<std::future<Result>> futures_;
    std::atomic<std::size_t> next_{0};
    std::vector<std::jthread> workers_;  // last member: stopped and joined before the others go
};
