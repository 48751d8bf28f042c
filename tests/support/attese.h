#pragma once

// Checks of a call that must succeed, which print why it failed:
//   VORKAN_EXPECT_OK(SalvaRecord(&r, false, false), r);  // a bool call and the record or list
//                                                         // (object or pointer) whose last error tells why
//   VORKAN_ASSERT_OK(esito);                             // an outcome with its own message
// Further text can be streamed after either, as after EXPECT_TRUE.

#include <QString>

#include <gtest/gtest.h>

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>

namespace vorkan::test {

namespace dettaglio {

template<class T>
concept ConUltimoErrore = requires(const T &o)
{
    {
        o.GetUltimoErrore()
        } -> std::convertible_to<QString>;
};
template<class T>
concept ConUltimoSQL = requires(const T &o)
{
    {
        o.GetUltimoSQL()
        } -> std::convertible_to<QString>;
};
// core::Esito: the message for the user, the database's text and the statement.
template<class T>
concept EsitoConMessaggio = requires(const T &e)
{
    {
        e.ok
        } -> std::convertible_to<bool>;
    {
        e.messaggio
        } -> std::convertible_to<QString>;
    {
        e.dettagli
        } -> std::convertible_to<QString>;
    {
        e.sql
        } -> std::convertible_to<QString>;
};
// The outcomes of the services that carry one error text (repairs, template lookups).
template<class T>
concept EsitoConErrore = requires(const T &e)
{
    {
        e.ok
        } -> std::convertible_to<bool>;
    {
        e.errore
        } -> std::convertible_to<QString>;
};

// Adds a line to the reason of a failure; an empty part adds nothing.
inline void Aggiungi(std::string &testo, const QString &parte, const char *prefisso = "")
{
    if (parte.isEmpty())
        return;
    if (!testo.empty())
        testo += '\n';
    testo += prefisso;
    testo += parte.toStdString();
}

template<class T> const T &Oggetto(const T &o) { return o; }
template<class T> const T &Oggetto(const T *o) { return *o; }
template<class T> const T &Oggetto(T *o) { return *o; }
template<class T, class D> const T &Oggetto(const std::unique_ptr<T, D> &o) { return *o; }
template<class T> const T &Oggetto(const std::shared_ptr<T> &o) { return *o; }

inline ::testing::AssertionResult Fallito(const std::string &motivo)
{
    return ::testing::AssertionFailure() << (motivo.empty() ? std::string("(no message)") : motivo);
}

} // namespace dettaglio

// Success of a bool call; on failure the last error (and statement) of the object.
template<class O>::testing::AssertionResult Riuscito(bool riuscito, const O &oggetto)
{
    using Tipo = std::remove_cvref_t<decltype(dettaglio::Oggetto(oggetto))>;
    static_assert(dettaglio::ConUltimoErrore<Tipo>,
                  "the second argument tells why the call failed: a record or a list");
    if (riuscito)
        return ::testing::AssertionSuccess();
    const Tipo &o = dettaglio::Oggetto(oggetto);
    std::string motivo;
    dettaglio::Aggiungi(motivo, o.GetUltimoErrore());
    if constexpr (dettaglio::ConUltimoSQL<Tipo>)
        dettaglio::Aggiungi(motivo, o.GetUltimoSQL(), "SQL: ");
    return dettaglio::Fallito(motivo);
}

// Success of an outcome; on failure its messages.
template<class E>
::testing::AssertionResult Riuscito(
    const E &esito) requires dettaglio::EsitoConMessaggio<E> || dettaglio::EsitoConErrore<E>
{
    if (esito.ok)
        return ::testing::AssertionSuccess();
    std::string motivo;
    if constexpr (dettaglio::EsitoConMessaggio<E>) {
        dettaglio::Aggiungi(motivo, esito.messaggio);
        dettaglio::Aggiungi(motivo, esito.dettagli);
        dettaglio::Aggiungi(motivo, esito.sql, "SQL: ");
    } else {
        dettaglio::Aggiungi(motivo, esito.errore);
    }
    return dettaglio::Fallito(motivo);
}

} // namespace vorkan::test

#define VORKAN_EXPECT_OK(...) EXPECT_TRUE(::vorkan::test::Riuscito(__VA_ARGS__))
#define VORKAN_ASSERT_OK(...) ASSERT_TRUE(::vorkan::test::Riuscito(__VA_ARGS__))
