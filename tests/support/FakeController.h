// A fake Korvane controller on a pseudo-terminal: the program opens Path()
// like a real port; a thread on the master side answers as the device does
// (echo, ACK_BYTE, the command again, data echoes, reply, END_BYTE) and can be
// told to misbehave. Device behaviour lives in per-command handlers.
#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using Bytes = std::vector<unsigned char>;

class FakeController {
public:
    enum class Fault {
        None,
        Silent,         // no answer at all to the command byte
        Late,           // waits param ms before the echo
        WrongEcho,      // echoes the command with its bits flipped
        NoAck,          // echoes, then stays silent
        WrongAck,       // sends param in place of ACK_BYTE
        AckLate,        // echo, then waits param ms before ACK_BYTE
        RepeatLate,     // echo and ACK_BYTE, then waits param ms before the command again
        WrongRepeat,    // sends param in place of the repeated command
        WrongEnd,       // ends the reply with param in place of END_BYTE
        ShortReply,     // drops the last param data bytes of the reply
        LongReply,      // adds param extra bytes to the reply
        NoEnd,          // reply without END_BYTE
        Garbage,        // param random bytes in place of the reply
        WrongDataEcho,  // echoes data byte number param with its bits flipped
        StopAfterData,  // goes silent after param data bytes
        GapInReply,     // a pause of param ms in the middle of the reply
        HangUp,         // the line goes away: after param data bytes taken, or half way
                        // through the reply; later commands find no device
    };

    // Byte I/O of one command, handed to a handler. What the device sends
    // in one turn (up to its next read, a pause or the end of the exchange)
    // goes to the line as one burst: a device thread woken late then answers
    // late, but never with a gap the PC could take for the end of the reply.
    class Session {
    public:
        Session(FakeController& fc, unsigned char cmd, Fault f, long param);
        // Echo, ACK_BYTE, command again (faults applied). False when the fault
        // ends the exchange here.
        bool Ack();
        // Takes n data bytes, echoing each; false when they did not all come
        // or a fault stopped it.
        bool TakeData(size_t n, Bytes* data);
        // Reply: data then END_BYTE, as one burst (faults applied).
        void Reply(const Bytes& data);
        // END_BYTE alone.
        void End() { Reply(Bytes()); }
        // Sends what this turn has queued, then waits for a byte from the PC.
        bool ReadByte(unsigned char* b, long timeoutMs);
        // Adds bytes to this turn's burst.
        void Send(const Bytes& bytes) { queued_.insert(queued_.end(), bytes.begin(), bytes.end()); }
        // Sends this turn's burst and these bytes now: a handler's own pauses
        // between writes stay where it puts them.
        void Write(const Bytes& bytes);
        void Flush();
        unsigned char Cmd() const { return cmd_; }
        Fault fault() const { return fault_; }
        long param() const { return param_; }

    private:
        void HangUp();

        FakeController& fc_;
        unsigned char cmd_;
        Fault fault_;
        long param_;
        Bytes queued_;
    };
    using Handler = std::function<void(Session&)>;

    FakeController();
    ~FakeController();

    // Device path of the slave side, for ComPort_Interface::Open.
    std::string Path() const { return path_; }

    // Every byte the device received, in order.
    Bytes Received();
    void ClearReceived();
    // How often a command byte started an exchange.
    int CommandCount(unsigned char cmd);
    // The command bytes that started an exchange, in order.
    Bytes Commands();

    // Replaces what the device does for a command.
    void SetHandler(unsigned char cmd, Handler h);
    // Forgets every command's handler: the device then only does what the
    // fallback handler does (raw port tests).
    void ClearHandlers();
    // Handles every byte that has no handler of its own.
    void SetFallbackHandler(Handler h);
    // A command answered with ack, then data + END_BYTE.
    void SetReply(unsigned char cmd, const Bytes& data);
    // The next `times` exchanges of cmd (-1: all) misbehave.
    void Misbehave(unsigned char cmd, Fault f, long param = 0, int times = 1);
    void ClearFaults();

    // Closes the device's side of the line, as an unplugged adapter does.
    void HangUp();

    // Wire time of n bytes at 115200 baud, 10 bits each, in microseconds.
    static double WireMicros(size_t n) { return n * 10.0 * 1e6 / 115200.0; }

    // Paces the line as a real one at 115200 baud: every byte the device
    // sends reaches the PC one wire time after the one before it, and the
    // device takes a byte from the PC only once its wire time has passed.
    // Off by default, so tests run at pty speed.
    void SetPaced(bool paced) { paced_ = paced; }
    // How late, in all, the paced line handed bytes over beyond their due
    // time: the fake device's own slowness, which a benchmark must not count
    // as the program's.
    double PacingLateMs() const { return lateNs_ / 1e6; }
    void ResetPacingLate() { lateNs_ = 0; }

private:
    struct Script {
        Fault fault;
        long param;
        int times;
    };
    void Run();
    bool ReadMaster(unsigned char* b, long timeoutMs);
    void WriteMaster(const Bytes& bytes);
    void WriteNow(const unsigned char* bytes, size_t n);

    std::atomic<int> master_{-1}; // -1 once the line is hung up
    int slave_ = -1; // held open so the master never sees a hang-up
    std::string path_;
    std::atomic<bool> stop_{false};
    std::mutex mu_;
    Bytes received_;
    std::map<unsigned char, Handler> handlers_;
    Handler fallback_;
    std::map<unsigned char, std::vector<Script>> faults_;
    std::map<unsigned char, int> counts_;
    Bytes commands_;
    std::atomic<bool> paced_{false};
    std::atomic<long long> lateNs_{0};
    // Paced line, device thread only: when the line to the PC is free, and
    // when the last byte from the PC has fully arrived.
    std::chrono::steady_clock::time_point lineFree_{}, arrived_{};
    std::thread thread_;
};
