// SPDX-License-Identifier: MIT
// Compare is antisymmetric and 0 exactly when both texts have the same character codes.
#include "CAccessPoint.h"
#include "FuzzReference.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string all(reinterpret_cast<const char*>(data), size);
    const std::size_t half = size / 2;
    CAccessPoint a, b;
    a.m_strName = CString(all.substr(0, half));
    b.m_strName = CString(all.substr(half));
    // Texts in the program never hold a NUL: it ends a line when a file is read.
    a.m_strName = CString(a.m_strName.str().substr(0, a.m_strName.str().find('\0')));
    b.m_strName = CString(b.m_strName.str().substr(0, b.m_strName.str().find('\0')));

    const int ab = a.Compare(&b, 0);
    const int ba = b.Compare(&a, 0);
    if (ab != -ba || ab < -1 || ab > 1)
        std::abort();
    const auto ca = reference::Codes(a.m_strName.str());
    const auto cb = reference::Codes(b.m_strName.str());
    if ((ab == 0) != (ca == cb))
        std::abort();
    if (ab != 0 && (ab < 0) != (ca < cb))
        std::abort();
    return 0;
}
