/*
 * Builds the exception's display text from its code and description.
 */
#include "base/RuntimeException.h"

std::wstring CRuntimeException::ToText() const {
    return L"代码: " + std::to_wstring(m_code) + L"; 描述: " + m_description;
}
