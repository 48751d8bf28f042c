#pragma once

// Tests whose files must not follow the machine's locale (the exchange's decimals and
// dates) run once in the C locale and once in Italian: the C library's locale and Qt's
// default locale both switched, and put back after the test.

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace vorkan::test {

class LocaleDiProva
{
public:
    LocaleDiProva() = default;
    LocaleDiProva(const LocaleDiProva &) = delete;
    LocaleDiProva &operator=(const LocaleDiProva &) = delete;
    ~LocaleDiProva()
    {
        if (!m_cambiato)
            return;
        std::setlocale(LC_ALL, m_prima.c_str());
        QLocale::setDefault(m_qtPrima);
    }

    // False, with nothing changed, when the machine does not have the locale.
    bool Imposta(const char *nome)
    {
        const char *attuale = std::setlocale(LC_ALL, nullptr);
        const std::string prima = attuale ? attuale : "C";
        if (!std::setlocale(LC_ALL, nome))
            return false;
        if (!m_cambiato) {
            m_prima = prima;
            m_qtPrima = QLocale();
        }
        m_cambiato = true;
        QLocale::setDefault(QLocale(QString::fromLatin1(nome).section(u'.', 0, 0)));
        return true;
    }

private:
    bool m_cambiato = false;
    std::string m_prima;
    QLocale m_qtPrima;
};

// A fixture run in each locale of VORKAN_IN_OGNI_LOCALE; the Italian run is skipped, and
// says so, on a machine without it_IT.UTF-8.
template<class Base> class InOgniLocale : public Base, public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (!m_locale.Imposta(this->GetParam()))
            GTEST_SKIP() << "locale " << this->GetParam() << " is not installed on this machine: this run is skipped";
    }

private:
    LocaleDiProva m_locale;
};

} // namespace vorkan::test

#define VORKAN_IN_OGNI_LOCALE(Suite)                                                                                   \
    INSTANTIATE_TEST_SUITE_P(Locali, Suite, ::testing::Values("C", "it_IT.UTF-8"),                                     \
                             [](const ::testing::TestParamInfo<const char *> &i) {                                     \
                                 return std::string(i.param) == "C" ? std::string("C") : std::string("Italiano");      \
                             })
