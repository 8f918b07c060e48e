#!/bin/sh
# Makes tests/data/ho211_tables.txt: the A (100000 log10 csc x) and B
# (100000 log10 sec x) values of the H.O. 211 tables for a spread of
# angles, computed with bc -l (20 decimals) and rounded as each version
# prints them: values below 166 (Compact) or 239 (Original) to 0.1, the
# rest to whole numbers, a half going up.
#   sh tools/ho211_tables_reference.sh > tests/data/ho211_tables.txt
set -eu
angles="0.00833333333333 0.25 0.5 1 2.5 5 7.5 10 12.7 13.475 15 20 22.8 26.5 30 33.33333333333 40 45 50.25 \
57.5 60 66.5 70 75 80 82 84.4 85 86.5 88 89 89.5 89.75 89.9"
echo "# ho211 tables reference: bc -l, 100000 log10 csc/sec of x degrees; columns x_deg A_raw B_raw A_compact B_compact A_original B_original"
for x in $angles; do
    raw=$(echo "scale=20; p=4*a(1); r=$x*p/180; 100000*l(1/s(r))/l(10); 100000*l(1/c(r))/l(10)" | bc -l | tr '\n' ' ')
    echo "$x $raw" | awk '
        function tab(v, limit) { if (v < limit) return sprintf("%.1f", int(10*v + 0.5)/10); return sprintf("%d", int(v + 0.5)) }
        { printf "%s %.6f %.6f %s %s %s %s\n", $1, $2, $3, tab($2,166), tab($3,166), tab($2,239), tab($3,239) }'
done
