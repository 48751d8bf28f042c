/*
 * Keeps an ordered list of name and value pairs and converts it from and to "name=value" lines.
 * Reading and setting by name both go through Indice, so they agree on the row.
 */
#include "core/base/listavalori.h"

namespace vorkan::core {

ListaValori ListaValori::DaRighe(const QStringList &righe)
{
    ListaValori l;
    for (const QString &r : righe) {
        const qsizetype uguale = r.indexOf(u'=');
        // Only the first equals sign splits: "a=b=c" gives the name "a" and the value "b=c". A
        // line without one becomes a name with an empty value.
        if (uguale < 0)
            l.Aggiungi(r, {});
        else
            l.Aggiungi(r.left(uguale), r.mid(uguale + 1));
    }
    return l;
}

void ListaValori::ImpostaValore(const QString &nome, const QString &valore)
{
    const qsizetype i = Indice(nome);
    if (i < 0)
        Aggiungi(nome, valore);
    else
        m_righe[i].valore = valore;
}

QString ListaValori::Valore(const QString &nome) const
{
    const qsizetype i = Indice(nome);
    // A missing name and an empty value look alike to the caller; Indice tells them apart.
    return i < 0 ? QString() : m_righe.at(i).valore;
}

qsizetype ListaValori::Indice(const QString &nome) const
{
    for (qsizetype i = 0; i < m_righe.size(); ++i) {
        // Case is ignored, and the first of several equal names wins.
        if (m_righe.at(i).nome.compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QStringList ListaValori::Righe() const
{
    QStringList out;
    out.reserve(m_righe.size());
    for (const Riga &r : m_righe)
        out.append(r.nome + u'=' + r.valore);
    return out;
}

} // namespace vorkan::core
