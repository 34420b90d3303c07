/*
 * Tests translation and the web requests beneath it against a small server running in the test
 * process. The server answers one request from its own thread, while the test runs frames until
 * the translator has output or an error is logged. A server that was given no answer stands for
 * one that never replies.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <thread>

#include "foundation/TranslatorManager.h"
#include "framework/GUIManager.h"
#include "platform/device/WebRequest.h"
#include "platform/services/ServicesConfig.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "support/EngineTest.h"

using namespace ZorvGame::Ultilities;

namespace {

/// A web server on loopback that answers only when it is told to.
class Server {
public:
    Server() {
        // Keeps a proxy set in the environment from catching requests meant for this machine.
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // No port is given, so the system picks a free one, and getsockname reads it back for the
        // url. Once listening, the system completes connections by itself, so a client can connect
        // even if nobody calls accept.
        EXPECT_TRUE(bind(listener_, generic, size) == 0 && listen(listener_, 4) == 0);
        getsockname(listener_, generic, &size);
        url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    }
    ~Server() {
        // Wakes a thread still blocked in accept; without it the join would hang when no request
        // came. The socket is closed after the join because the thread uses it until then.
        shutdown(listener_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        close(listener_);
    }

    void AnswerOnce(int status, const std::string& body) {
        const std::string answer =
            fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
        // The answer is captured by value since the thread outlives this call. A second call needs
        // Request() first: assigning to a thread that was not joined ends the program.
        thread_ = std::thread([this, answer] {
            const int client = accept(listener_, nullptr, nullptr);
            for (char c; !request_.ends_with("\r\n\r\n") && read(client, &c, 1) == 1;) request_ += c;
            // MSG_NOSIGNAL turns a connection the client has already closed into a plain error
            // instead of a signal that would kill the test.
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
        });
    }
    std::string Request() {
        // Joining first makes the text complete and free of races. It also means this can be
        // called once for each answer.
        thread_.join();
        return request_;
    }

    std::string url;

private:
    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread_;
    std::string request_;
};

class Translator : public EngineTest {
protected:
    // Waits for output or for a logged error; without the second condition a failed request would
    // keep the loop running forever.
    const std::vector<std::string>& Translate() {
        for (const char* text : {"Play", "120", "Gas & go"}) {
            UiRect::Create(GUIManager::Instance().Object(), "Label").Object().Add<UiText>(text);
        }
        ServicesConfig::Use(R"({"translation": {"host": ")" + server.url + "\"}}");
        TranslatorManager& translator = TranslatorManager::Instance();
        translator.to = LANGUAGE::French;
        translator.Translate();
        while (translator.output.empty() && log.Count("", Log::Level::Error) == 0) Frames();
        return translator.output;
    }

    Server server;
};

}  // namespace

TEST_F(Translator, SendsTheWordsEscapedAndSplitsTheAnswer) {
    server.AnswerOnce(200, R"([[["Jouer,Gaz","Play,Gas",null]]])");
    ASSERT_THAT(Translate(), testing::ElementsAre("Jouer", "Gaz"));
    // The number 120 is left out, the words are joined by an escaped comma, and "&" is escaped so
    // that it cannot start a new parameter. The closing space marks the end of the query.
    EXPECT_THAT(server.Request(),
                testing::StartsWith("GET /translate_a/single?client=gtx&sl=en&tl=fr&dt=t&q=Play%2CGas%20%26%20go "));
}

TEST_F(Translator, AnErrorPageIsNoTranslation) {
    // The body has a comma on purpose: split like a translation, it would give two entries.
    server.AnswerOnce(503, "Try again, later");
    EXPECT_TRUE(Translate().empty());
    EXPECT_EQ(log.Count("Translation failed", Log::Level::Error), 1);
}

TEST_F(Translator, RequestsFailOnASilentServerAndOnOtherProtocols) {
    // The file exists, so the file request can fail only because its protocol is refused.
    dataDir.Write("secret", "text");
    for (const std::string& url : {server.url, "file://" + dataDir.Path() + "/secret"}) {
        WebRequest request(url, 0.05);
        while (!request.IsDone()) std::this_thread::yield();
        EXPECT_NE(request.Error(), "") << url;
        EXPECT_EQ(request.Text(), "") << url;
    }
}
