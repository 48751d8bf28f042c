#pragma once

#include "forms/registry/listaanagrafica.h"
#include "records/company/tabellebase.h"

namespace vorkan::forms {

// The frame of the agenda's lists: rows keyed by the entry's code, new and edited entries
// selected after the reload, the first row after a delete.
class ListaAgenda : public ListaAnagrafica
{
    Q_OBJECT
public:
    // nessunaScelta: told when no entry is selected; domanda: asked before a delete.
    ListaAgenda(QWidget *parent, const QStringList &colonne, const QString &nessunaScelta, const QString &domanda);

public slots:
    void PSB_NuovoClick() override;
    void PSB_ModificaClick() override;
    void PSB_CancellaClick() override;

protected:
    // Opens the member's editor on the code (0: new); true when saved, with the code of
    // the entry in codice.
    virtual bool Modifica(int &codice) = 0;
    // Deletes the entry; false with the reason when it failed. trovata: whether it was stored.
    virtual bool Elimina(int codice, bool &trovata, QString &errore) = 0;

    // Reloads and selects the row of the code, else the first row.
    void Ricarica(int codice);

private:
    // The selected row's code; 0 after telling that no entry is selected.
    int codiceScelto() const;

    QString m_nessunaScelta;
    QString m_domanda;
};

// Opens the agenda editor E on the code (0: new); true when it was confirmed and saved,
// with the entry's code in codice.
template<class E> bool ModificaVoce(int &codice, core::Database *db, QWidget *parent)
{
    E editor(codice, db, parent);
    if (editor.exec() != QDialog::Accepted)
        return false;
    codice = editor.Codice();
    return true;
}

// The delete of an agenda entry: loads the filter's one row into the record (in the
// delete state) and deletes it; trovata tells whether the row was there.
template<class R> bool EliminaVoce(R &voce, const typename R::Filtro &filtro, bool &trovata, QString &errore)
{
    trovata = records::CaricaNelRecord(voce, filtro);
    if (!trovata)
        return false;
    const bool cancellata = voce.Cancella();
    errore = voce.GetUltimoErrore();
    return cancellata;
}

} // namespace vorkan::forms
