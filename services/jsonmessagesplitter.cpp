#include "jsonmessagesplitter.h"

namespace {

// A broken value is searched for this many later starts before it is dropped up to where it broke.
constexpr int kMaxRestarts = 64;

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// What numbers and the literals true, false and null are written with.
bool isScalarCharacter(char c)
{
    static const QByteArray allowed("+-.0123456789eEtrufalsn");
    return allowed.contains(c);
}

bool opensValue(char c)
{
    return c == '{' || c == '[';
}

} // namespace

JsonMessageSplitter::JsonMessageSplitter(int maxBytes)
    : maxBytes(maxBytes)
{}

void JsonMessageSplitter::clear()
{
    value.clear();
    begin = 0;
    restart();
    restarts = 0;
    dropped = false;
    malformed = false;
}

void JsonMessageSplitter::restart()
{
    read = 0;
    openers.clear();
    expect = Expect::Value;
    inString = false;
    stringIsKey = false;
    escaped = false;
    inScalar = false;
}

JsonMessageSplitter::Step JsonMessageSplitter::afterClose()
{
    openers.chop(1);
    if (openers.isEmpty())
        return Step::Completed;
    expect = Expect::CommaOrClose;
    return Step::Kept;
}

JsonMessageSplitter::Step JsonMessageSplitter::feed(char c)
{
    if (inString) {
        if (escaped)
            escaped = false;
        else if (c == '\\')
            escaped = true;
        else if (c == '"') {
            inString = false;
            expect = stringIsKey ? Expect::Colon : Expect::CommaOrClose;
        }
        return Step::Kept;
    }
    if (inScalar) {
        if (isScalarCharacter(c))
            return Step::Kept;
        inScalar = false;
        expect = Expect::CommaOrClose;
    }
    if (isWhiteSpace(c))
        return Step::Kept;
    switch (expect) {
    case Expect::Value:
    case Expect::ValueOrClose:
        if (opensValue(c)) {
            openers.append(c);
            expect = c == '{' ? Expect::KeyOrClose : Expect::ValueOrClose;
            return Step::Kept;
        }
        if (c == '"') {
            inString = true;
            stringIsKey = false;
            return Step::Kept;
        }
        if (isScalarCharacter(c)) {
            inScalar = true;
            return Step::Kept;
        }
        if (c == ']' && expect == Expect::ValueOrClose)
            return afterClose();
        return Step::Broken;
    case Expect::KeyOrClose:
    case Expect::Key:
        if (c == '"') {
            inString = true;
            stringIsKey = true;
            return Step::Kept;
        }
        if (c == '}' && expect == Expect::KeyOrClose)
            return afterClose();
        return Step::Broken;
    case Expect::Colon:
        if (c != ':')
            return Step::Broken;
        expect = Expect::Value;
        return Step::Kept;
    case Expect::CommaOrClose:
        if (c == ',') {
            expect = openers.back() == '{' ? Expect::Key : Expect::Value;
            return Step::Kept;
        }
        if (c == (openers.back() == '{' ? '}' : ']'))
            return afterClose();
        return Step::Broken;
    }
    return Step::Broken;
}

void JsonMessageSplitter::drop(int end)
{
    // Reading starts again at the next "{" after the value's first byte, if it is not too far in.
    const int next = value.indexOf('{', begin + 1) - begin;
    if (next > 0 && next <= end && ++restarts <= kMaxRestarts) {
        begin += next;
    } else {
        // Nothing more to try: the bytes up to where it broke go, the one that broke it may start a value.
        begin += end;
        restarts = 0;
    }
    restart();
}

QList<QByteArray> JsonMessageSplitter::append(const QByteArray &bytes)
{
    QList<QByteArray> messages;
    dropped = false;
    malformed = false;
    value.append(bytes);
    while (true) {
        if (read == 0) {
            // Between values: only a bracket starts one.
            while (begin < value.size() && !opensValue(value.at(begin)))
                ++begin;
            if (begin == value.size())
                break;
        }
        Step step = Step::Kept;
        while (begin + read < value.size() && step == Step::Kept) {
            if (read >= maxBytes) {
                dropped = true;
                break;
            }
            step = feed(value.at(begin + read++));
        }
        if (step == Step::Completed) {
            messages.append(value.mid(begin, read));
            begin += read;
            restarts = 0;
            restart();
        } else if (step == Step::Broken) {
            malformed = true;
            drop(read - 1);
        } else if (read >= maxBytes) {
            drop(read);
        } else {
            break; // the value goes on in a later read
        }
    }
    // What is read and done with goes once a read, not once a message.
    value.remove(0, begin);
    begin = 0;
    return messages;
}
