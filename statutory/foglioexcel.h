#pragma once

#include "core/base/notificatore.h"
#include "documents/output/office/excel.h"
#include "statutory/celleallegato3b.h"
#include "statutory/oggetti_allegato3b.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

// The sheet writes the Allegato 3B fillers share: a failed operation throws Fallimento,
// which the filler turns into its one message.
namespace vorkan::statutory::foglio {

// A failed sheet operation, carried out of the filling.
struct Fallimento {
    QString testo;
};

class Foglio
{
public:
    explicit Foglio(documents::TExcel &excel)
        : m_excel(excel)
    { }

    void Scrivi(const QString &cella, const QString &testo) { Verifica(m_excel.ScriviCella(cella, testo)); }
    void Scrivi(QChar colonna, int riga, const QString &testo) { Scrivi(colonna + QString::number(riga), testo); }
    void Scrivi(QChar colonna, int riga, int valore) { Scrivi(colonna, riga, QString::number(valore)); }
    void Coppia(QChar colonna, int riga, const ContatoriSesso &c)
    {
        Scrivi(colonna, riga, c.maschi);
        Scrivi(QChar(colonna.unicode() + 1), riga, c.femmine);
    }
    void InserisciRiga(int riga) { Verifica(m_excel.InserisciRiga(riga)); }
    void Formatta(const QString &prima, const QString &ultima, bool grassetto, int dimensione, const QString &font,
                  bool numero)
    {
        Verifica(m_excel.FormattaIntervallo(prima, ultima, grassetto, dimensione, font, numero));
    }
    void FormattaNumero(const QString &prima, const QString &ultima) { Formatta(prima, ultima, false, 0, {}, true); }
    void AltezzaRiga(int riga, double altezza) { Verifica(m_excel.AltezzaRiga(riga, altezza)); }
    void ScriviFoglio(const QString &nomeFoglio, const QString &cella, const QString &testo)
    {
        Verifica(m_excel.ScriviCellaFoglio(nomeFoglio, testo, cella));
    }
    static void Verifica(const core::Esito &e)
    {
        if (!e.ok)
            throw Fallimento{e.messaggio + (e.dettagli.isEmpty() ? QString() : u"\r\n"_qs + e.dettagli)};
    }

private:
    documents::TExcel &m_excel;
};

// A named risk's key is its name, "=" and the sex letter.
inline QString NomeRischio(const QString &chiave)
{
    const qsizetype uguale = chiave.lastIndexOf(u'=');
    return uguale < 0 ? chiave : chiave.left(uguale);
}

inline bool Femmine(const QString &chiave)
{
    return chiave.mid(chiave.lastIndexOf(u'=') + 1) == u"F"_qs;
}

// The fixed cells of the layout (celleallegato3b.h): the company, its head counts and the
// physician.
inline void ScriviAzienda(Foglio &f, const TOggetto_Allegato3B_2012 &d, int layout)
{
    for (const QList<CellaFissa> *celle : {&CelleAzienda(), &CelleMedico(layout)})
        for (const CellaFissa &c : *celle)
            f.Scrivi(QString::fromUtf16(c.cella), c.valore(d));
}

// The judgement classes summed for one sex index.
template<class Tabella> int Giudizi(const Tabella &giudizi, std::initializer_list<int> classi, int sesso)
{
    int n = 0;
    for (int classe : classi)
        n += giudizi[size_t(classe)][size_t(sesso)];
    return n;
}

// The undefined-judgement lines as one text, each ending in CR LF.
inline QString TestoRighe(const QStringList &righe)
{
    QString testo;
    for (const QString &riga : righe)
        testo += riga + u"\r\n"_qs;
    return testo;
}

// The filling, its failure shown; false then.
template<class Compilatore> bool Esegui(documents::TExcel *excel, Compilatore compila)
{
    if (!excel)
        return false;
    Foglio f(*excel);
    try {
        compila(f);
        return true;
    } catch (const Fallimento &e) {
        core::Errore(u"Errori occorsi durante il popolamento di Excel : "_qs + e.testo);
        return false;
    }
}

} // namespace vorkan::statutory::foglio
