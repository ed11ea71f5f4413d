// One serial port for the controller protocol: opened per command, sends
// single bytes, takes each device burst in one receive.
#pragma once
#include <string>
#include <wx/string.h>

#define COMPORT_BUFFER_SIZE 0x80400L // 525,312 bytes

// Error record of the last error check; the POSIX line reports none.
struct ComPortStat {
    long lInQue = 0;
    long lOutQue = 0;
};

class ComPort_Interface {
public:
    ComPort_Interface();
    virtual ~ComPort_Interface();
    // One handle, one pair of buffers: never two objects for them.
    ComPort_Interface(const ComPort_Interface&) = delete;
    ComPort_Interface& operator=(const ComPort_Interface&) = delete;

    bool IsOpen();
    bool Open(wxString port, wxString mode, long timeout);
    void Close();
    bool Write(long byte);
    bool Read(long n);
    long ReadByte(long* buffer, long i);
    void WriteByte(long* buffer, long value, long i);
    bool SetComTimeOut2Interface();
    bool ComErrorClear();
    bool ResetComIO();

    int hComPort;                 // -1 while closed
    std::string szOpenPath;       // device path that is open; empty while closed
    long lReadInterval;           // lTimeOut / 2: the pause that ends a receive
    ComPortStat ComStat;
    long lComErrors;
    long lRxAnz;                  // received, not yet handed out
    long ucRxBuffer[COMPORT_BUFFER_SIZE / sizeof(long)];
    std::string szPortPath;       // device path of the last Open that named one
    std::string szPortMode;
    long lTimeOut;                // ms; 750 after construction, at most one day
    long lReadAnz;                // bytes the last Read delivered
    long ucReadBuffer[COMPORT_BUFFER_SIZE / sizeof(long)];

private:
    long lWriteAllowance;         // per-byte send allowance, ms
    long lOpenTimeOut;            // timeout the open port uses
    long lLineMs;                 // a full receive buffer's time on the line, ms
    long lReceiveLimit;           // the longest one receive may take, ms
};
