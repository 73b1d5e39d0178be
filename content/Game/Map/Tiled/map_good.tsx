<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.2" tiledversion="1.2.0" name="map_good" tilewidth="100" tileheight="100" tilecount="8" columns="0">
 <grid orientation="orthogonal" width="1" height="1"/>
 <terraintypes>
  <terrain name="1001" tile="1001"/>
  <terrain name="1006" tile="1006"/>
  <terrain name="1007" tile="1007"/>
  <terrain name="1008" tile="1008"/>
  <terrain name="1009" tile="1009"/>
  <terrain name="1010" tile="1010"/>
  <terrain name="1101" tile="1101"/>
  <terrain name="1103" tile="1103"/>
 </terraintypes>
 <tile id="1001">
  <image width="64" height="64" source="tiles/map_good/1001.png"/>
 </tile>
 <tile id="1006">
  <image width="64" height="64" source="tiles/map_good/1006.png"/>
 </tile>
 <tile id="1007">
  <image width="64" height="64" source="tiles/map_good/1007.png"/>
 </tile>
 <tile id="1008">
  <image width="64" height="64" source="tiles/map_good/1008.png"/>
 </tile>
 <tile id="1009">
  <image width="64" height="64" source="tiles/map_good/1009.png"/>
 </tile>
 <tile id="1010">
  <image width="64" height="64" source="tiles/map_good/1010.png"/>
 </tile>
 <tile id="1101">
  <image width="64" height="64" source="tiles/map_good/1101.png"/>
 </tile>
 <tile id="1103">
  <image width="64" height="64" source="tiles/map_good/1103.png"/>
 </tile>
</tileset>
