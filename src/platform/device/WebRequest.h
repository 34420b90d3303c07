#pragma once

#include <memory>
#include <string>
#include <string_view>

/// One http or https GET. It never blocks: ask `IsDone` once a frame. Destroying it abandons the transfer.
class WebRequest {
public:
    explicit WebRequest(const std::string& url, double timeOutSeconds = 10);
    ~WebRequest();

    /// Makes any text safe as one value of a query.
    static std::string Escape(std::string_view text);

    /// Moves the transfer on.
    bool IsDone();
    /// Empty when the server answered with success.
    const std::string& Error() const;
    const std::string& Text() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
};
