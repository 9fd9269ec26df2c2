/* Gathers the registration entries of a module into one section, ordered by their position suffix:
   qntom.0000 is the begin marker, qntom.9999 the end marker. */
SECTIONS
{
  qntom : { KEEP(*(SORT_BY_NAME(qntom.*))) }
}
INSERT AFTER .data.rel.ro;
