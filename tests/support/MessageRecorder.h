#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <deque>
#include <vector>

#include "platform/qt/MessageBox.h"

// Installs itself as the message handler for its lifetime: records every message, answers
// with the answers queued by Expect(), and fails the test on a message nobody expected.
class MessageRecorder {
public:
    MessageRecorder() {
        m_previous = SetMessageHandler([this](const MessageRequest& request) {
            m_messages.push_back(request);
            if (m_answers.empty()) {
                ADD_FAILURE() << "unexpected message: " << request.text.toStdString();
                return static_cast<int>(IDCANCEL);
            }
            const int answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        });
    }
    ~MessageRecorder() {
        SetMessageHandler(m_previous);
        EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " expected message(s) never came";
    }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // The next message is expected and answered with `answer`.
    void Expect(int answer = IDOK) { m_answers.push_back(answer); }

    const std::vector<MessageRequest>& messages() const { return m_messages; }
    QStringList texts() const {
        QStringList list;
        for (const MessageRequest& m : m_messages)
            list << m.text;
        return list;
    }
    void clear() { m_messages.clear(); }

private:
    MessageHandler m_previous;
    std::deque<int> m_answers;
    std::vector<MessageRequest> m_messages;
};
