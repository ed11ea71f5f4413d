/*
 * Simulates the controller on a pseudo-terminal. The program opens the slave side by its path. A
 * background thread reads command bytes from the master side and looks up the handler registered
 * for each. It runs that handler in a Session that echoes, acknowledges, takes data and replies,
 * with scripted faults bending each step. Handlers, faults and the records of received bytes and
 * commands sit behind one mutex, because tests set and read them from their own thread. When
 * paced_ is set, WriteMaster holds output back to the bytes' wire time.
 */
#include "FakeController.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include "Timing.h"

namespace {
const unsigned char kAck = 0x5A;
const unsigned char kEnd = 0xA5;
const long kByteWaitMs = 2000; // how long the device waits for a data byte

// Wire time of n bytes, for the paced line.
std::chrono::nanoseconds Wire(size_t n) {
    // WireMicros gives microseconds as a floating-point value; multiplying by 1000 yields
    // nanoseconds.
    return std::chrono::nanoseconds(static_cast<long long>(FakeController::WireMicros(n) * 1000.0));
}

// The device's simple commands: key presses, water-change log reset, firmware update.
const unsigned char kSimple[] = {0xEB, 0xEF, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7};
}

FakeController::Session::Session(FakeController& fc, unsigned char cmd, Fault f, long param)
    : fc_(fc), cmd_(cmd), fault_(f), param_(param) {}

// Queued echoes go out before the wait, so the program sees them before it has to send its next
// byte.
bool FakeController::Session::ReadByte(unsigned char* b, long timeoutMs) {
    Flush();
    return fc_.ReadMaster(b, timeoutMs);
}

void FakeController::Session::Write(const Bytes& bytes) {
    Send(bytes);
    Flush();
}

void FakeController::Session::Flush() {
    if (queued_.empty()) return;
    Bytes out;
    out.swap(queued_);
    fc_.WriteMaster(out);
}

void FakeController::Session::HangUp() {
    Flush();
    fc_.HangUp();
}

// Without a fault the handshake is command echo, kAck, command echo. Each fault breaks it at one
// point, and a false return tells the handler to stop. Late only delays the normal handshake by
// param ms. Write sends at once while Send only queues, so for AckLate the echo leaves before the
// pause and the ack after it.
bool FakeController::Session::Ack() {
    switch (fault_) {
    case Fault::Silent:
        return false;
    case Fault::Late:
        SleepMs(param_);
        break;
    case Fault::WrongEcho:
        Write({static_cast<unsigned char>(cmd_ ^ 0xFF)});
        return false;
    case Fault::NoAck:
        Write({cmd_});
        return false;
    case Fault::WrongAck:
        Write({cmd_, static_cast<unsigned char>(param_)});
        return false;
    case Fault::AckLate:
        Write({cmd_});
        SleepMs(param_);
        Send({kAck, cmd_});
        return true;
    case Fault::RepeatLate:
        Write({cmd_, kAck});
        SleepMs(param_);
        Send({cmd_});
        return true;
    case Fault::WrongRepeat:
        Write({cmd_, kAck, static_cast<unsigned char>(param_)});
        return false;
    default:
        break;
    }
    Send({cmd_, kAck, cmd_});
    return true;
}

// Reads and echoes n bytes, where param is a byte index. StopAfterData falls silent at that byte,
// HangUp closes the line there, and WrongDataEcho inverts that byte's echo. With param 2, for
// example, the third byte is affected.
bool FakeController::Session::TakeData(size_t n, Bytes* data) {
    for (size_t i = 0; i < n; ++i) {
        if (fault_ == Fault::StopAfterData && static_cast<long>(i) >= param_) return false;
        if (fault_ == Fault::HangUp && static_cast<long>(i) >= param_) {
            HangUp();
            return false;
        }
        unsigned char b;
        if (!ReadByte(&b, kByteWaitMs)) return false;
        if (data) data->push_back(b);
        unsigned char echo = b;
        if (fault_ == Fault::WrongDataEcho && static_cast<long>(i) == param_) echo ^= 0xFF;
        Send({echo});
    }
    return true;
}

// Appends kEnd to the data unless a fault changes the reply. ShortReply drops param trailing
// bytes, or all of them if there are fewer. LongReply adds param extra bytes 0, 1, 2 and so on.
// WrongEnd ends with param instead of kEnd. GapInReply pauses param ms between the two halves.
void FakeController::Session::Reply(const Bytes& data) {
    Bytes out = data;
    switch (fault_) {
    case Fault::ShortReply:
        out.resize(out.size() > static_cast<size_t>(param_) ? out.size() - param_ : 0);
        out.push_back(kEnd);
        break;
    case Fault::LongReply:
        for (long i = 0; i < param_; ++i) out.push_back(static_cast<unsigned char>(i));
        out.push_back(kEnd);
        break;
    case Fault::WrongEnd:
        out.push_back(static_cast<unsigned char>(param_));
        break;
    case Fault::NoEnd:
        break;
    case Fault::Garbage:
        out.clear();
        for (long i = 0; i < param_; ++i) out.push_back(static_cast<unsigned char>(std::rand()));
        break;
    case Fault::HangUp:
        out.push_back(kEnd);
        // For example, 4 data bytes plus kEnd make 5 bytes, and only the first 2 go out before the
        // hang-up.
        out.resize(out.size() / 2);
        Send(out);
        HangUp();
        return;
    case Fault::GapInReply: {
        Bytes first(out.begin(), out.begin() + out.size() / 2);
        Bytes second(out.begin() + out.size() / 2, out.end());
        second.push_back(kEnd);
        Write(first);
        SleepMs(param_);
        Write(second);
        return;
    }
    default:
        out.push_back(kEnd);
        break;
    }
    Send(out);
}

FakeController::FakeController() {
    struct termios tio;
    // The line is raw, so the terminal layer passes every byte through unchanged.
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    cfsetispeed(&tio, B115200);
    cfsetospeed(&tio, B115200);
    char name[128];
    int master = -1;
    if (openpty(&master, &slave_, name, &tio, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    path_ = name;
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
    // A non-blocking master lets ReadMaster and WriteNow poll in short steps and notice stop_ and
    // hang-ups.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    master_ = master;
    for (unsigned char c : kSimple) {
        handlers_[c] = [](Session& s) {
            if (s.Ack()) s.End();
        };
    }
    // The thread starts last, so every member is set before Run reads it.
    thread_ = std::thread([this] { Run(); });
}

FakeController::~FakeController() {
    // Both the 100 ms read in Run and the 20 ms polls in ReadMaster check stop_, so join returns
    // soon.
    stop_ = true;
    thread_.join();
    HangUp();
    close(slave_);
}

void FakeController::HangUp() {
    // The exchange makes only one caller close the fd when the session thread and the destructor
    // both hang up.
    const int fd = master_.exchange(-1);
    if (fd >= 0) close(fd);
}

Bytes FakeController::Received() {
    std::lock_guard<std::mutex> l(mu_);
    return received_;
}

void FakeController::ClearReceived() {
    std::lock_guard<std::mutex> l(mu_);
    received_.clear();
    counts_.clear();
    commands_.clear();
}

int FakeController::CommandCount(unsigned char cmd) {
    std::lock_guard<std::mutex> l(mu_);
    // operator[] inserts zero for a command never seen, so such a command counts 0.
    return counts_[cmd];
}

Bytes FakeController::Commands() {
    std::lock_guard<std::mutex> l(mu_);
    return commands_;
}

void FakeController::SetHandler(unsigned char cmd, Handler h) {
    std::lock_guard<std::mutex> l(mu_);
    handlers_[cmd] = std::move(h);
}

void FakeController::ClearHandlers() {
    std::lock_guard<std::mutex> l(mu_);
    handlers_.clear();
}

void FakeController::SetFallbackHandler(Handler h) {
    std::lock_guard<std::mutex> l(mu_);
    fallback_ = std::move(h);
}

void FakeController::SetReply(unsigned char cmd, const Bytes& data) {
    SetHandler(cmd, [data](Session& s) {
        if (s.Ack()) s.Reply(data);
    });
}

void FakeController::Misbehave(unsigned char cmd, Fault f, long param, int times) {
    std::lock_guard<std::mutex> l(mu_);
    // Scripts queue per command and apply in order. One with times > 0 is removed after that many
    // runs; one with times <= 0 stays for every later run.
    faults_[cmd].push_back(Script{f, param, times});
}

void FakeController::ClearFaults() {
    std::lock_guard<std::mutex> l(mu_);
    faults_.clear();
}

bool FakeController::ReadMaster(unsigned char* b, long timeoutMs) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!stop_) {
        // After a hang-up this sleeps briefly, so callers reading in a loop do not spin.
        if (master_ < 0) { // hung up: nothing ever comes again
            SleepMs(timeoutMs < 20 ? timeoutMs : 20);
            return false;
        }
        ssize_t r = read(master_, b, 1);
        if (r == 1) {
            // arrived_ marks when the byte would have finished arriving on the line, so a paced
            // answer never starts before it.
            if (paced_) arrived_ = std::chrono::steady_clock::now() + Wire(1);
            std::lock_guard<std::mutex> l(mu_);
            received_.push_back(*b);
            return true;
        }
        // EIO is tolerated because a pty master reads with EIO while no one has the slave open;
        // the device waits for the port to be reopened.
        if (r < 0 && errno != EAGAIN && errno != EINTR && errno != EIO) return false;
        long left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        until - std::chrono::steady_clock::now())
                        .count();
        if (left <= 0) return false;
        struct pollfd p = {master_, POLLIN, 0};
        // Polls for at most 20 ms at a time, so stop_ and a hang-up are noticed.
        poll(&p, 1, static_cast<int>(left < 20 ? left : 20));
    }
    return false;
}

void FakeController::WriteMaster(const Bytes& bytes) {
    if (!paced_) {
        WriteNow(bytes.data(), bytes.size());
        return;
    }
    // Byte i is due once its wire time after the start has passed; the due
    // times are absolute, so a late wake-up never slows the line down. Eight
    // bytes go at once, when the last of them is due.
    const size_t kGroup = 8;
    // A write begins no earlier than the end of the previous one and the arrival of the last byte
    // read.
    const auto start = std::max({std::chrono::steady_clock::now(), lineFree_, arrived_});
    for (size_t i = 0; i < bytes.size() && !stop_ && master_ >= 0;) {
        const size_t n = std::min(kGroup, bytes.size() - i);
        // For example, 20 bytes go out in groups due at Wire(8), Wire(16) and Wire(20) after
        // start.
        const auto due = start + Wire(i + n);
        std::this_thread::sleep_until(due);
        WriteNow(bytes.data() + i, n);
        i += n;
        // Lateness counts once a write is done: only its last group's.
        if (i == bytes.size())
            lateNs_ += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - due)
                           .count();
    }
    // lineFree_ follows the schedule rather than the actual finish, so one late write does not
    // push later ones back.
    lineFree_ = start + Wire(bytes.size());
}

void FakeController::WriteNow(const unsigned char* bytes, size_t n) {
    size_t done = 0;
    while (done < n && !stop_ && master_ >= 0) {
        ssize_t r = write(master_, bytes + done, n - done);
        if (r > 0) {
            done += static_cast<size_t>(r);
        } else if (r < 0 && errno != EAGAIN && errno != EINTR) {
            return;
        } else {
            struct pollfd p = {master_, POLLOUT, 0};
            poll(&p, 1, 20);
        }
    }
}

void FakeController::Run() {
    // The paced line's bytes are due every 87 us: wake this thread on time,
    // not up to the default 50 us late.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    while (!stop_) {
        unsigned char cmd;
        // The 100 ms limit lets the loop check stop_ regularly.
        if (!ReadMaster(&cmd, 100)) continue;
        Handler h;
        Fault f = Fault::None;
        long param = 0;
        {
            std::lock_guard<std::mutex> l(mu_);
            auto it = handlers_.find(cmd);
            if (it != handlers_.end())
                h = it->second;
            else
                h = fallback_;
            // A byte with no handler and no fallback is neither counted nor recorded.
            if (!h) continue; // not a command: the device ignores it
            counts_[cmd]++;
            commands_.push_back(cmd);
            auto& list = faults_[cmd];
            if (!list.empty()) {
                f = list.front().fault;
                param = list.front().param;
                if (list.front().times > 0 && --list.front().times == 0) list.erase(list.begin());
            }
        }
        // The handler runs after the lock is released, because Session reads take mu_ in
        // ReadMaster and would otherwise deadlock.
        Session s(*this, cmd, f, param);
        h(s);
        // Sends whatever the handler queued but never flushed.
        s.Flush();
    }
}
