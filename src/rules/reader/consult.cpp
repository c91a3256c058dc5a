/*
 * Reads rule text clause by clause and carries out each one before parsing the next, so a query
 * cannot see the clauses below it. Clauses go through preprocessing into the context's program.
 * The prelude takes a shorter path and is added as built-in clauses without preprocessing.
 */
#include "rules/reader/consult.h"

#include "rules/reader/parser.h"
#include "rules/reader/preprocessor.h"
#include "rules/solver/query.h"

namespace vms::rules {
namespace {

// Arithmetic recurses through `is`: both operands are evaluated before a goal such as `sum`
// combines them, down to the last clause, which takes an integer as it is. `_Z is 2+(3*4)` first
// gets 2 and 12, then 14.
constexpr std::string_view kPrelude = R"(unsupported_element(_,_).
(_X|_):-_X.
(_|_Y):-_Y.
(_X;_):-_X.
(_;_Y):-_Y.
_X=:=_Y :- eq(_X,_Y).
_X=\=_Y :- ne(_X,_Y).
_X<_Y :- less(_X,_Y).
_X>_Y :- greater(_X,_Y).
_X<=_Y :- leq(_X,_Y).
_X>=_Y :- geq(_X,_Y).
_X==_Y :- teq(_X,_Y).
_X\==_Y :- tne(_X,_Y).
^(_X) :- reflected(_X).
_Z is _X+_Y:-_Xval is _X,_Yval is _Y,sum(_Xval,_Yval,_Z).
_Z is _X-_Y:-_Xval is _X,_Yval is _Y,sub(_Xval,_Yval,_Z).
_Z is _X*_Y:-_Xval is _X,_Yval is _Y,multiply(_Xval,_Yval,_Z).
_Z is _X/_Y:-_Xval is _X,_Yval is _Y,quotient(_Xval,_Yval,_Z).
_Z is _X mod _Y:-_Xval is _X,_Yval is _Y,modulo(_Xval,_Yval,_Z).
_Z is _X /\ _Y:-_Xval is _X,_Yval is _Y,bitand(_Xval,_Yval,_Z).
_Z is _X \/ _Y:-_Xval is _X,_Yval is _Y,bitor(_Xval,_Yval,_Z).
_Z is _X << _Y:-_Xval is _X,_Yval is _Y,lshift(_Xval,_Yval,_Z).
_Z is _X >> _Y:-_Xval is _X,_Yval is _Y,rshift(_Xval,_Yval,_Z).
_Z is + _X :-_Xval is _X,sum(_Xval,0,_Z).
_Z is - _X :-_Xval is _X,sub(0,_Xval,_Z).
_Z is \ _X :-_Xval is _X,bitcmp(_Xval,_Z).
_X is heapused:-heapused(_X).
_X is _X:-integer(_X).
)";

void Store(ZULContext& context, Clause& clause) {
    if (clause.body) Preprocess(context, clause);
    ReplaceNoPropagateHead(context, clause);

    // A constant's clause has done its work in the preprocessor.
    ZULFunctor& predicate = clause.Predicate();
    if (predicate.constantValue) return;
    CheckNotBuiltin(predicate);
    // Set before the test for `fail`, so a rule that cannot succeed still marks its predicate,
    // although its clause is not added to the program.
    predicate.inClauseIndex = true;
    if (clause.body && clause.body->Is(Keyword::Fail)) return;

    clause.number = context.line;
    CollectReferrers(clause);
    context.program.Add(clause);
    context.program.Complete(clause);
}

}  // namespace

void ConsultPrelude(ZULContext& context) {
    Parser parser(context.terms, kPrelude, context.line);
    while (const Term clause = parser.NextClause()) context.program.AddBuiltin(clause);
}

void Consult(ZULContext& context, std::string_view text) {
    Parser parser(context.terms, text, context.line);
    while (Term term = parser.NextClause()) {
        term = ReplacePropertyTerms(context.terms, term);
        if (term->Is(Keyword::Query)) {
            ExecuteQuery(context, term->Child(0));
        } else {
            Store(context, context.program.NewClause(term));
        }
    }
}

}  // namespace vms::rules
