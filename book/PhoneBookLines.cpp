// SPDX-License-Identifier: MIT
#include "PhoneBookLines.h"

#include "CArchive.h"
#include "CException.h"

void ReadPhoneBook(CArchive& ar, RecordSink& sink)
{
    CString line;
    while (ar.ReadString(line)) {
        std::unique_ptr<CAccessPoint> record;
        try {
            record = std::make_unique<CAccessPoint>();
        } catch (const CMemoryException&) {
            return;
        }
        record->Parse(line.view());
        sink.Receive(std::move(record));
    }
}

void WritePhoneBook(CArchive& ar, RecordSource& source)
{
    const std::size_t count = source.Count();
    // One line's storage for every record.
    CString line;
    for (std::size_t i = 0; i < count; ++i) {
        if (const CAccessPoint* record = source.At(i)) {
            record->Format(line);
            line += "\r\n";
            ar.WriteString(line);
        }
    }
}
