#pragma once

#include "core/base/notificatore.h"
#include "documents/output/office/excel.h"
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

// The company, its head counts and the physician's name, where both Allegato 3B layouts
// have them.
inline void ScriviAzienda(Foglio &f, const TOggetto_Allegato3B_2012 &d)
{
    f.Scrivi(u"C1"_qs, d.Anno);
    f.Scrivi(u"C4"_qs, d.RagioneSociale);
    f.Scrivi(u"C5"_qs, d.PartitaIva);
    f.Scrivi(u"C6"_qs, d.CodiceFiscale);
    f.Scrivi(u"C7"_qs, d.ComuneSede + u" ("_qs + d.ProvinciaSede + u") "_qs + d.IndirizzoSede);
    f.Scrivi(u"C8"_qs, d.Stabilimento);
    f.Scrivi(u"C9"_qs, d.ComuneStabilimento + u" ("_qs + d.ProvinciaStabilimento + u") "_qs + d.IndirizzoStabilimento);
    f.Scrivi(u"C10"_qs, d.Ateco);
    f.Scrivi(u"C13"_qs, d.Maschi3006);
    f.Scrivi(u"G13"_qs, d.Femmine3006);
    f.Scrivi(u"C14"_qs, d.Maschi3112);
    f.Scrivi(u"G14"_qs, d.Femmine3112);
    f.Scrivi(u"C18"_qs, d.CognomeMedico + u' ' + d.NomeMedico);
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
