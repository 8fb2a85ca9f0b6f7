#pragma once

#include <string>

// An error that cannot be returned as a result.
class CRuntimeException {
public:
    explicit CRuntimeException(const std::wstring& description) : m_code(-1), m_description(description) {}
    CRuntimeException(int code, const std::wstring& description) : m_code(code), m_description(description) {}

    int Code() const { return m_code; }
    const std::wstring& Description() const { return m_description; }
    // "代码: %d; 描述: %s"
    std::wstring ToText() const;

private:
    int m_code;
    std::wstring m_description;
};
