#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vorkan::core {

// An ordered list of name=value lines: query rows, field lists and bookmark values.
// Names are matched without regard to letter case, the first line of a name wins.
class ListaValori
{
public:
    struct Riga {
        QString nome;
        QString valore;
    };

    ListaValori() = default;
    // Splits each line at its first equals sign.
    static ListaValori DaRighe(const QStringList &righe);

    void Aggiungi(const QString &nome, const QString &valore) { m_righe.append({nome, valore}); }
    // Sets the value of the first line of that name, or appends a line.
    void ImpostaValore(const QString &nome, const QString &valore);
    QString Valore(const QString &nome) const;
    bool Contiene(const QString &nome) const { return Indice(nome) >= 0; }
    qsizetype Indice(const QString &nome) const;

    qsizetype Conta() const { return m_righe.size(); }
    bool IsVuota() const { return m_righe.isEmpty(); }
    const Riga &at(qsizetype i) const { return m_righe.at(i); }
    void Pulisci() { m_righe.clear(); }
    // The lines as "name=value".
    QStringList Righe() const;
    QString Testo() const { return Righe().join(u'\n'); }

    auto begin() const { return m_righe.cbegin(); }
    auto end() const { return m_righe.cend(); }

private:
    QList<Riga> m_righe;
};

} // namespace vorkan::core
