// Reading a phone book of a million lines: the raw file, the line reader, and the whole open with the
// records posted to a list and the queue drained. The first is what the disk (here: the page cache)
// allows; the others should stay close to it.
#include "CAccessPoint.h"
#include "CArchive.h"
#include "CFile.h"
#include "CKolvarDoc.h"
#include "CView.h"
#include "MessageQueue.h"
#include "resource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

constexpr int kLines = 1000000;

// A million 23-byte lines in a temporary directory, made once.
const std::string& PhoneBookPath()
{
    static QTemporaryDir dir;
    static const std::string path = [] {
        const QString name = dir.filePath("R4.tel");
        QFile file(name);
        file.open(QIODevice::WriteOnly);
        QByteArray bytes;
        bytes.reserve(kLines * 25);
        for (int i = 0; i < kLines; ++i)
            bytes += "AP" + QByteArray::number(i % 100000).rightJustified(5, '0') + "    03-" +
                     QByteArray::number(i).rightJustified(7, '0') + "\r\n";
        file.write(bytes);
        return name.toStdString();
    }();
    return path;
}

std::int64_t FileSize()
{
    return QFileInfo(QString::fromStdString(PhoneBookPath())).size();
}

void RawRead(benchmark::State& state)
{
    std::vector<char> buffer(64 * 1024);
    for (auto _ : state) {
        const int fd = ::open(PhoneBookPath().c_str(), O_RDONLY);
        std::int64_t total = 0;
        for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;)
            total += n;
        ::close(fd);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * FileSize());
}
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond);

void ReadLines(benchmark::State& state)
{
    for (auto _ : state) {
        CFile file;
        file.Open(PhoneBookPath().c_str(), CFile::modeRead);
        CArchive archive(&file, CArchive::load);
        CString line;
        int count = 0;
        while (archive.ReadString(line))
            ++count;
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(state.iterations() * FileSize());
}
BENCHMARK(ReadLines)->Unit(benchmark::kMillisecond);

// Stands for the list view: appends what it is given, as cheaply as a list can.
class VectorView : public CView {
public:
    VectorView() { Attach(new QWidget); }
    std::vector<std::unique_ptr<CAccessPoint>> records;
    void OnDraw(CDC*) override {}

protected:
    LRESULT OnAddRecord(WPARAM, LPARAM lParam)
    {
        records.emplace_back(reinterpret_cast<CAccessPoint*>(lParam));
        return 0;
    }
    LRESULT OnDeleteAllItems(WPARAM, LPARAM)
    {
        records.clear();
        return TRUE;
    }
    void PostNcDestroy() override {}
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(VectorView, CView)
    ON_MESSAGE(UM_ADDRECORD, OnAddRecord)
    ON_MESSAGE(LVM_DELETEALLITEMS, OnDeleteAllItems)
END_MESSAGE_MAP()

void OpenPhoneBook(benchmark::State& state)
{
    VectorView view;
    CKolvarDoc doc;
    doc.AddView(&view);
    for (auto _ : state) {
        doc.OnOpenDocument(PhoneBookPath().c_str());
        AfxDrainMessages();
        if (view.records.size() != std::size_t(kLines))
            state.SkipWithError("records lost");
    }
    state.SetBytesProcessed(state.iterations() * FileSize());
    doc.RemoveView(&view);
}
BENCHMARK(OpenPhoneBook)->Unit(benchmark::kMillisecond);

} // namespace
